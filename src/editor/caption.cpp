/*
 * The caption for an open file: kDesignedCaption, a dash, then the file name taken from the path.
 */
#include "editor/caption.h"

#include "editor/path_names.h"

std::string fileCaption(const std::string& path) {
    return std::string(kDesignedCaption) + " - " + fileName(path);
}
