/*
 * Extends the search dialog with a replace field and two buttons; each button records which one
 * was pressed and then calls the same OnReplace, which reads replaceAllRequested to tell them
 * apart.
 */
#include "editor/ui/replace_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/text_codec.h"

ReplaceDialog::ReplaceDialog(QWidget* parent)
    : SearchDialog(QStringLiteral("Remplacer"), QStringLiteral("Rec&hercher :"), parent) {
    ReplaceEdit = addField(QStringLiteral("Remplacer &par :"));
    ReplaceButton = addButton(QStringLiteral("&Remplacer"), [this] { requestReplace(false); });
    ReplaceAllButton =
        addButton(QStringLiteral("Remplacer &tout"), [this] { requestReplace(true); });
    // Both buttons are enabled only while the find field holds text, like Suivant.
    needsFindText(ReplaceButton);
    needsFindText(ReplaceAllButton);
}

std::string ReplaceDialog::replaceText() const {
    return fieldBytes(ReplaceEdit->text());
}

void ReplaceDialog::setReplaceText(const std::string& bytes) {
    ReplaceEdit->setText(fieldText(bytes));
}

void ReplaceDialog::requestReplace(bool all) {
    // Stored before the callback, so the handler sees the button just pressed.
    replaceAll_ = all;
    // With no callback set, a press only records the flag.
    if (OnReplace) {
        OnReplace();
    }
}
