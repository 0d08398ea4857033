// The start file: the command line's, else the last one, else the default.
#include <QDir>

#include "app/core/start_file.h"
#include "app/ui/document_file.h"
#include "platform/core/file_identity.h"
#include "platform/ui/path_bytes.h"
#include "platform/ui/services.h"
#include "text/ui/text_area.h"

namespace {

// Each argument goes through localPath, giving startFiles byte paths like its other inputs.
std::vector<std::string> localArguments(const QStringList& arguments) {
    std::vector<std::string> result;
    for (const QString& argument : arguments) {
        result.push_back(localPath(argument));
    }
    return result;
}

// Only Missing counts as absent: a file that is there but cannot be read is still tried, and fails
// in tryLoadAtStart.
bool fileExists(const std::string& path) {
    return lookAtFile(path).kind != FileLook::Kind::Missing;
}

}  // namespace

void DocumentFile::openAtStart(const QStringList& arguments, const QString& lastFile) {
    const StartFileInputs inputs{localArguments(arguments), localPath(services_.executablePath()),
                                 localPath(lastFile), localPath(services_.defaultTextPath()),
                                 localPath(QDir::currentPath())};
    bool opened = false;
    for (const StartFile& file : startFiles(inputs, fileExists)) {
        const QString path = fromLocalPath(file.path);
        // adopt comes first so a failed load still leaves this path current; a missing file, with
        // load unset, opens as a new file.
        adopt(path, false);
        if (!file.load || tryLoadAtStart(path)) {
            opened = true;
            break;
        }
    }
    // Even the default file could not be read: it stays named, never written.
    unread_ = !opened;
    // Recovery is offered once the start file is settled, so journalToOffer can prefer that file's
    // journal.
    offerRecovery();
}

bool DocumentFile::tryLoadAtStart(const QString& path) {
    try {
        load(path);
    } catch (const std::exception& error) {
        // Nothing of a failed trial stays shown under the next name.
        text_.loadText({});
        text_.setModified(false);
        showNotice(QString::fromUtf8(error.what()));
        return false;
    }
    takeAsSaved(path, true);
    return true;
}
