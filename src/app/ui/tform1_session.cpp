// The close asked for from outside the window: a signal, the session
// manager.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "app/ui/tform1.h"
#include "text/ui/text_area.h"

// A tool window or a box shown modally is dismissed first, so that the
// close runs once its own event loop has ended.
bool TForm1::closeForSignal() {
    closingForSignal_ = true;
    bool dismissed = false;
    for (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != this;
         modal = QApplication::activeModalWidget()) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog != nullptr) {
            dialog->reject();
        } else {
            modal->close();
        }
        if (QApplication::activeModalWidget() == modal) {
            break;  // it would not go
        }
        dismissed = true;
    }
    if (dismissed) {
        QTimer::singleShot(0, this, [this] { close(); });
        return true;
    }
    return close();
}

// The session may end without a close: what the close would write is
// written now, and the text counts as saved.
void TForm1::commitSession() {
    guard([this] {
        if (mo->isModified() && writeCurrentFile()) {
            mo->setModified(false);
            rebaseJournal();
        }
        OpenDialog1.FileName = currentFileName_;
        FormStorage1.SaveWindowSettings();
    });
}
