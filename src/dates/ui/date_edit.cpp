#include "dates/ui/date_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>

#include "dates/core/date_mask.h"
#include "dates/ui/date_edit_accessible.h"
#include "platform/core/notice_text.h"
#include "platform/ui/services.h"
#include "platform/ui/text_codec.h"

namespace {

// Every digit place may be left empty here; the field itself requires the
// year digits when it is left.
const QString kInputMask = QStringLiteral("00/00/0000;_");
constexpr QChar kEmptyPlace = u'_';

const char* const kIncompleteMessage =
    "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications.";

// The keys with which the page control around the field turns its page,
// which would hide the field with the focus in it.
bool turnsThePage(const QKeyEvent& event) {
    if (!(event.modifiers() & Qt::ControlModifier))
        return false;
    switch (event.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

DateEdit::DateEdit(Services& services, QWidget* parent) : QLineEdit(parent), services_(services) {
    installDateEditAccessibility();
    setInputMask(kInputMask);
    setText(QString());
}

QString DateEdit::text() const {
    QString shown = displayText();
    return shown.replace(kEmptyPlace, u' ');
}

void DateEdit::setText(const QString& text) {
    entryText_ = fieldText(FitDateText(fieldBytes(text)));
    QString places = entryText_;
    QLineEdit::setText(places.replace(u' ', kEmptyPlace));
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isModified()) {
        setText(entryText_);
        event->accept();
        return;
    }
    if (turnsThePage(*event) && refuseToLeave()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateEdit::focusInEvent(QFocusEvent* event) {
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        entryText_ = text();
    }
    qApp->installEventFilter(this);
    QLineEdit::focusInEvent(event);
}

// A click on another control has given it the focus already; the focus
// comes back here, and the click itself is dropped on its way.
void DateEdit::focusOutEvent(QFocusEvent* event) {
    dropPress_ = false;
    if (event->reason() == Qt::MouseFocusReason && refuseToLeave()) {
        dropPress_ = true;
        return;
    }
    qApp->removeEventFilter(this);
    QLineEdit::focusOutEvent(event);
}

bool DateEdit::focusNextPrevChild(bool next) {
    if (refuseToLeave()) {
        return true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

// Clicks while the field has the focus: the one that was refused, and those
// on the page tabs, which would hide the field without taking the focus.
bool DateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && inThisWindow(watched)) {
        if (dropPress_) {
            dropPress_ = false;
            return true;
        }
        if (qobject_cast<QTabBar*>(watched) != nullptr && refuseToLeave()) {
            return true;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

bool DateEdit::inThisWindow(QObject* target) const {
    auto* widget = qobject_cast<QWidget*>(target);
    return widget != nullptr && widget != this && widget->window() == window();
}

bool DateEdit::refuseToLeave() {
    if (!isModified() || isReadOnly()) {
        return false;
    }
    const std::optional<std::size_t> missing = FirstMissingYearDigit(fieldBytes(text()));
    if (!missing) {
        return false;
    }
    const QString entry = entryText_;  // the box takes the focus for a while
    services_.beep();
    setCursorPosition(static_cast<int>(*missing));
    services_.showError(window(), QString::fromStdString(withFinalStop(kIncompleteMessage)));
    setFocus(Qt::OtherFocusReason);
    setCursorPosition(static_cast<int>(*missing));
    entryText_ = entry;
    return true;
}
