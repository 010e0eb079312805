# cmake -DFOLDER=<folder> -DSTAMP=<file> [-DQT_PRIVATE_ALLOWED=<file>,...]
#       [-DDIALOGS_ALLOWED=<subfolder>] -P DrovikIncludeWall.cmake
#
# The include wall of one layer, over its folder and subfolders:
# - no header or source may name an include through "..". The include path
#   of a layer holds only the folders it may use, but a quoted include is
#   looked up first beside the file itself, so "../main/frmVeldom01.h"
#   would reach any folder of src/;
# - no file but those listed in QT_PRIVATE_ALLOWED (paths relative to the
#   folder) may include one of Qt's private or platform headers
#   ("private/...", "qpa/...", "..._p.h"): they change between Qt versions
#   without notice, so they stay in one adapter written against one version;
# - no file outside DIALOGS_ALLOWED (a subfolder, relative to the folder)
#   may include one of Qt's dialogs, or a module header that brings them
#   all: every box goes through the forms layer's prompts, which run it
#   under the key rule for boxes.
# Fails, naming every such include, or touches STAMP.
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
string(REPLACE "," ";" allowed "${QT_PRIVATE_ALLOWED}")
set(climbing "")
set(private "")
set(dialogs "")
set(dialog_regex "^[ \t]*#[ \t]*include[ \t]*[<\"](QtWidgets/|QtPrintSupport/)?(QMessageBox|Q(File|Input|Print|PageSetup|PrintPreview|Progress|Color|Font)?Dialog|QErrorMessage|QWizard|QtWidgets|QtPrintSupport)[>\"]")
foreach(file ${files})
  file(RELATIVE_PATH shown ${FOLDER} ${file})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*\\.\\.")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    list(APPEND climbing "${shown}: ${line}")
  endforeach()
  if(NOT DIALOGS_ALLOWED OR NOT shown MATCHES "^${DIALOGS_ALLOWED}/")
    file(STRINGS ${file} lines REGEX "${dialog_regex}")
    foreach(line ${lines})
      string(STRIP "${line}" line)
      list(APPEND dialogs "${shown}: ${line}")
    endforeach()
  endif()
  list(FIND allowed "${shown}" at)
  if(at EQUAL -1)
    file(STRINGS ${file} lines
         REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*/)?(private|qpa)/|^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*_p\\.h[>\"]")
    foreach(line ${lines})
      string(STRIP "${line}" line)
      list(APPEND private "${shown}: ${line}")
    endforeach()
  endif()
endforeach()
if(climbing)
  list(JOIN climbing "\n  " listed)
  message(FATAL_ERROR "An include may not climb out of its folder with \"..\"; "
                      "name the folder instead (\"shared/Ini.h\"):\n  ${listed}")
endif()
if(private)
  list(JOIN private "\n  " listed)
  message(FATAL_ERROR "Qt's private and platform headers belong to the adapter "
                      "(platform/prompts/QtInternals.cpp) alone; ask it for what you need:\n  ${listed}")
endif()
if(dialogs)
  list(JOIN dialogs "\n  " listed)
  message(FATAL_ERROR "A box is shown through the forms layer's prompts "
                      "(platform/prompts/Prompt.h: MsgBox, GetSaveFileName, GetOpenFileName, "
                      "PrintDialog), never as a Qt dialog of its own:\n  ${listed}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
