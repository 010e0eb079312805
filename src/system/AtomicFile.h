#pragma once
// Replacing a file safely: the new content goes to a temporary file in the
// same folder, which is renamed over the old file only when it is complete.
// After any failure the old file is untouched. A read-only file, or one
// that is not a regular file, is never replaced: the write fails.
//
// Every temporary file is named ".drovik-tmp." and six characters, so that
// one left behind by a crash or a power cut is found and removed at the next
// start (removeStaleTempFiles).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace sys {

// The rights the replaced file gets.
enum class FileRights {
    // Those of the file it replaces, or the usual ones for a new file.
    Usual,
    // Readable and writable by the user only (0600), whatever the old file
    // had: for files that hold passwords.
    UserOnly,
};

// Writes `data` as the whole content of `path` (resolved through
// resolvePath). Returns false and sets `error` (when given) to a readable
// reason when the file could not be written.
bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error = nullptr,
                     FileRights rights = FileRights::Usual);

// One file of a batch: its path (resolved through resolvePath) and its
// whole new content.
struct FileContent {
    QString path;
    QByteArray data;
};

// Writes several files as writeFileAtomic does each of them (every file is
// replaced whole or left as it was, whenever the program or the machine
// stops), but waits for the disk once per file system and once per folder
// instead of twice per file: first every new content goes into its
// temporary file, then the file system is synced once, then every file is
// renamed into place, then each folder is synced. Files that fail are left
// as they were and do not stop the others. Returns one "<path>: <reason>"
// per file that was not written, in the order given; empty when all were.
// Each file is held open until the batch is on disk: meant for tens of
// files, not thousands. The one sync of the file system also waits for
// whatever else is waiting to be written to it, by any program.
QStringList writeFilesAtomic(const QList<FileContent>& files, FileRights rights = FileRights::Usual);

// Why the file at `path` may not be replaced: "" when it may (it does not
// exist yet, or it is a regular file that can be written; a link counts as
// the file it points to), else the reason.
QString replaceRefusal(const QString& path);

// The same for content that arrives piece by piece (a download): opening
// makes the temporary file beside `path`, write() adds to it, and commit()
// puts it in the target's place. Unless committed, the temporary file is
// removed when the object goes, and the target stays as it was.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& path, FileRights rights = FileRights::Usual);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False when the target may not be replaced or no temporary file could
    // be made; error() says why.
    bool isOpen() const { return fd_ >= 0; }
    bool write(const char* data, qint64 size);
    bool commit();
    // "<target>: <reason>" after a failure.
    QString error() const { return error_; }

private:
    friend QStringList writeFilesAtomic(const QList<FileContent>&, FileRights);
    // The steps of commit(), which a batch takes for all its files at once.
    // seal() gives the temporary file its rights and, when `durable`, waits
    // until its content is on disk; place() closes it and renames it over
    // the target. Either closes the file on failure.
    bool seal(bool durable);
    bool place();
    // The folder the target is in.
    QByteArray folder() const;
    int fd() const { return fd_; }

    bool fail(const QString& why);
    void failErrno(int error);

    QString target_;
    QByteArray finalName_;
    QByteArray tempName_;
    mode_t mode_ = 0;
    int fd_ = -1;
    bool committed_ = false;
    QString error_;
};

// The umask the program was started with (read once, before any thread):
// new files get 0666 without its bits. The process umask is never changed.
mode_t startUmask();

// Removes the temporary files that writes interrupted by a crash or a power
// cut left in `folder` and in its sub-folders down to `depth` levels (links
// and hidden folders are not entered). Returns how many were removed. Only
// run while no write of this program is under way.
int removeStaleTempFiles(const QString& folder, int depth);

}  // namespace sys
