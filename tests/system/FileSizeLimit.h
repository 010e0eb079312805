#pragma once
// FileSizeLimit lives with the other file-test helpers.
#include "system/FileTestHelpers.h"
