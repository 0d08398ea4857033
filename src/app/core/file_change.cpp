#include "app/core/file_change.h"

FileChange fileChange(const FileLook& remembered, const FileLook& now) {
    using Kind = FileLook::Kind;
    if (remembered.kind == Kind::Unknown || now.kind == Kind::Unknown) {
        return FileChange::Same;
    }
    if (now.kind == Kind::Missing) {
        return remembered.kind == Kind::File ? FileChange::Gone : FileChange::Same;
    }
    // A file where there was none was made by someone else.
    if (remembered.kind == Kind::Missing || remembered.identity != now.identity) {
        return FileChange::Changed;
    }
    return FileChange::Same;
}
