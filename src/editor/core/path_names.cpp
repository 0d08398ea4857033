/*
 * The guide's file name is joined straight onto folderOf's result, with no separator added here.
 */
#include "editor/core/path_names.h"

std::string helpGuidePath(const std::string& executablePath) {
    return folderOf(executablePath) + "Aide Scrivane v480.chm";
}
