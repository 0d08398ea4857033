#pragma once
// A dialog shown as a part of another one. Left alone, Enter, Escape and
// its own accept or reject would hide just the part and leave its host
// open and empty; here they close the host instead, through the host's
// own buttons for the keys.
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>

template <class Dialog>
class EmbeddedDialog : public Dialog {
  public:
    explicit EmbeddedDialog(QDialog* host) : Dialog(host), host_(host) {
        this->setWindowFlags(Qt::Widget);
    }

    void done(int result) override {
        if (result == QDialog::Accepted) {
            host_->accept();
        } else {
            host_->reject();
        }
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel) || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter) {
            event->ignore();  // on to the host
            return;
        }
        Dialog::keyPressEvent(event);
    }

  private:
    QDialog* host_;
};
