/*
 * Builds a loaded file's caption by joining the designed caption and the path's file name.
 */
#include "app/core/caption.h"

#include "app/core/path_names.h"

std::string fileCaption(const std::string& path) {
    return std::string(kDesignedCaption) + " - " + fileName(path);
}
