// The file another program changed behind the text's back: looked at again
// before every save the program makes and when the window gets the focus
// back; never overwritten without the user's word.
#include <QFileInfo>
#include <algorithm>

#include "app/core/file_change.h"
#include "app/core/kept_copy_name.h"
#include "app/ui/document_file.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/path_bytes.h"
#include "platform/ui/services.h"
#include "text/core/text_document.h"
#include "text/ui/text_area.h"

namespace {

constexpr int kMostKeptCopies = 100;

QString nameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

LocalMinute minuteOf(const QDateTime& time) {
    return {time.date().year(), time.date().month(), time.date().day(), time.time().hour(),
            time.time().minute()};
}

}  // namespace

void DocumentFile::rememberFile() {
    known_ = lookAtFile(localPath(fileName_));
    noticed_ = {};
}

DocumentFile::ChangedFileChoice DocumentFile::askAboutChangedFile() {
    const QString question =
        QStringLiteral(
            "« %1 » a été modifié par un autre programme. Remplacer sa nouvelle "
            "version par votre texte ?")
            .arg(nameOf(fileName_));
    const QStringList buttons{QStringLiteral("&Remplacer"), QStringLiteral("&Garder les deux"),
                              QStringLiteral("Annuler")};
    switch (services_.askChoice(&window_, question, buttons, noticeCorner(window_))) {
        case 0:
            return ChangedFileChoice::Replace;
        case 1:
            return ChangedFileChoice::KeepBoth;
        default:
            return ChangedFileChoice::Cancel;
    }
}

// A new file beside the changed one, under a name no file has yet.
DocumentFile::SaveOutcome DocumentFile::writeKeptCopy(bool canTell, const std::string* enciphered) {
    const LocalMinute now = minuteOf(services_.localNow());
    std::string kept;
    for (int attempt = 1; attempt <= kMostKeptCopies; ++attempt) {
        kept = keptCopyPath(localPath(fileName_), now, attempt);
        if (lookAtFile(kept).kind == FileLook::Kind::Missing) {
            break;
        }
    }
    try {
        write(fromLocalPath(kept), enciphered != nullptr ? *enciphered : text_.textView());
    } catch (const std::exception& error) {
        lastSaveError_ = QString::fromUtf8(error.what());
        return SaveOutcome::Failed;
    }
    savedTo_ = fromLocalPath(kept);
    if (canTell) {
        showNotice(QStringLiteral("Votre texte est enregistré dans « %1 » ; « %2 » garde la "
                                  "version de l'autre programme.")
                       .arg(nameOf(savedTo_), nameOf(fileName_)));
    }
    return SaveOutcome::Saved;
}

void DocumentFile::lookAgain() {
    if (looking_ || unread_ || fileName_.isEmpty()) {
        return;
    }
    looking_ = true;
    const FileLook now = lookAtFile(localPath(fileName_));
    if (fileChange(known_, now) == FileChange::Changed && !(now == noticed_)) {
        if (text_.isModified()) {
            noticed_ = now;
            showNotice(QStringLiteral("« %1 » a été modifié par un autre programme. Votre texte "
                                      "ne le remplacera pas sans que vous le disiez.")
                           .arg(nameOf(fileName_)));
        } else {
            reloadKeepingLine(now);
        }
    }
    looking_ = false;
}

// A file that cannot be read now (or too large a text) is said once, and
// the text stays.
void DocumentFile::reloadKeepingLine(const FileLook& now) {
    const std::size_t line = text_.document().lineOf(text_.caretPosition());
    try {
        load(fileName_);
    } catch (const std::exception& error) {
        noticed_ = now;
        showNotice(QString::fromUtf8(error.what()));
        return;
    }
    const text::TextDocument& document = text_.document();
    const std::size_t start = document.lineStart(std::min(line, document.lineCount() - 1));
    text_.setCaret(start, start);
    takeAsSaved(fileName_, true);  // a file made since the start gets its caption
}
