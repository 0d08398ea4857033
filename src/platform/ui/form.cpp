#include "platform/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <exception>

#include "platform/core/notice_text.h"
#include "platform/ui/screen_reader_names.h"
#include "platform/ui/services.h"

Form::Form(Services& services, QWidget* parent) : QDialog(parent), services_(services) {}

void Form::create() {
    if (created_) {
        return;
    }
    created_ = true;
    guard([this] { FormCreate(); });
}

int Form::ShowModal() {
    modalResult_ = mrNone;
    return exec();
}

void Form::setModalResult(int result) {
    modalResult_ = result;
    if (result != mrNone && !closePending_) {
        closePending_ = true;
        QMetaObject::invokeMethod(this, &Form::closeForModalResult, Qt::QueuedConnection);
    }
}

void Form::closeForModalResult() {
    closePending_ = false;
    if (modalResult_ != mrNone && isVisible()) {
        close();
    }
}

void Form::destroyForm() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    if (isVisible()) {
        hide();
    }
    guard([this] {
        if (hooks_ != nullptr) {
            hooks_->beforeDestroy(*this);
        }
    });
    guard([this] { FormDestroy(); });
}

void Form::guard(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        services_.showError(this, QString::fromStdString(withFinalStop(error.what())));
    } catch (...) {
        // Nothing may leave a handler into Qt's event dispatch.
        services_.showError(this, QStringLiteral("Erreur inattendue."));
    }
}

void Form::setKeyPreview(bool on) {
    if (on == keyPreview_) {
        return;
    }
    keyPreview_ = on;
    if (on) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

// A key event is first delivered to the focus widget; later deliveries of
// the same event to its parents are not previewed again.
bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        previewed_ = nullptr;
    }
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this) {
            guard([this, event] { FormKeyDown(static_cast<QKeyEvent*>(event)); });
            // Only now: keys released in a modal window the handler ran
            // must not make it forget this one.
            previewed_ = event;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    prepareButtons();
    nameForScreenReaders(*this);
    guard([this] {
        if (hooks_ != nullptr) {
            hooks_->beforeShow(*this);
        }
    });
    guard([this] { FormShow(); });
}

// Enter in a window of this program presses no button by itself. Buttons of
// a child window (a modeless dialog the form owns) are that window's affair.
void Form::prepareButtons() {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->window() != this) {
            continue;
        }
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void Form::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        guard([this] { FormHide(); });
    }
}

// Every close request, whatever its origin, asks FormCloseQuery; a handler
// that fails refuses the close, as a refusal would.
void Form::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    bool answered = false;
    guard([this, &canClose, &answered] {
        FormCloseQuery(canClose);
        answered = true;
    });
    if (!answered || !canClose) {
        modalResult_ = mrNone;
        event->ignore();
        return;
    }
    guard([this] {
        if (hooks_ != nullptr) {
            hooks_->afterCloseGranted(*this);
        }
    });
    event->accept();
    if (modalResult_ == mrNone) {
        modalResult_ = mrCancel;
    }
    closing_ = true;
    QDialog::done(modalResult_);
    closing_ = false;
}

// A key the preview already handled may reach the window with no focus
// widget left, when its handler ran a modal window the desktop has not yet
// given the focus back from: it must not run a second time.
void Form::keyPressEvent(QKeyEvent* event) {
    if (!keyPreview_ || event != previewed_) {
        guard([this, event] { FormKeyDown(event); });
    }
    previewed_ = nullptr;
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The dialog's own ways of ending (accept, reject, done) become an ordinary
// close request, so FormCloseQuery and the hooks always run.
void Form::reject() {
    close();
}

void Form::done(int result) {
    if (closing_) {
        QDialog::done(result);
        return;
    }
    modalResult_ = result;
    close();
}
