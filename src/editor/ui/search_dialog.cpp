/*
 * Builds the shared modeless find and replace window: a two-column layout, the find field, two
 * option boxes and Suivant and Annuler, with hooks that let derived dialogs add fields, buttons
 * and controls beside the options. Buttons registered through needsFindText follow whether the
 * find field is empty. execute sets the tab order each time the dialog is shown, so controls added
 * by derived constructors are included. The dialog watches its parent and hides itself when the
 * program hides the parent.
 */
#include "editor/ui/search_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/screen_reader_names.h"
#include "platform/ui/text_codec.h"

SearchDialog::SearchDialog(const QString& caption, const QString& findLabel, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    // Modeless, so the text can still be edited while the dialog stays open.
    setModal(false);
    // The layouts must exist before addField, addOptionBoxes and addStandardButtons place widgets
    // in them.
    buildColumns();
    // The find field is the first row of fields_, so fields added later by derived dialogs go
    // under it.
    FindEdit = addField(findLabel);
    addOptionBoxes();
    addStandardButtons();
    // Every edit of the find text enables or disables the buttons registered through
    // needsFindText.
    connect(FindEdit, &QLineEdit::textChanged, this, [this] { updateButtons(); });
    if (parent != nullptr) {
        // Lets eventFilter see the parent's hide events.
        parent->installEventFilter(this);
    }
}

// Fields over options on the left, buttons on the right.
void SearchDialog::buildColumns() {
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    fields_ = new QGridLayout;
    options_ = new QGridLayout;
    buttons_ = new QVBoxLayout;
    left->addLayout(fields_);
    left->addLayout(options_);
    // The stretch keeps the fields and the options at the top when the window grows taller.
    left->addStretch();
    // Stretch factor 1 gives the left column the spare width, while the button column keeps its
    // natural width.
    columns->addLayout(left, 1);
    columns->addLayout(buttons_);
}

void SearchDialog::addOptionBoxes() {
    WholeWordBox = new QCheckBox(QStringLiteral("Mot &entier uniquement"), this);
    MatchCaseBox = new QCheckBox(QStringLiteral("Respecter la &casse"), this);
    options_->addWidget(WholeWordBox, 0, 0);
    options_->addWidget(MatchCaseBox, 1, 0);
    // Recorded for orderTabs, which puts the options after the text fields.
    tabOptions_ = {WholeWordBox, MatchCaseBox};
}

void SearchDialog::addStandardButtons() {
    FindNextButton = addButton(QStringLiteral("&Suivant"), [this] {
        if (OnFind) {
            OnFind();
        }
    });
    // Default, so Enter presses Suivant; every other button turns autoDefault off so it never
    // takes that role.
    FindNextButton->setDefault(true);
    needsFindText(FindNextButton);
    // Created after Suivant, so addButton, which inserts before Annuler only once Annuler exists,
    // appended Suivant, and every later button goes above Annuler.
    CancelButton = new QPushButton(QStringLiteral("&Annuler"), this);
    CancelButton->setAutoDefault(false);
    // reject hides the dialog without destroying it, so Annuler and Escape close it and the same
    // dialog can be shown again.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    buttons_->addWidget(CancelButton);
    // The stretch after Annuler keeps the button column packed at the top.
    buttons_->addStretch();
}

std::string SearchDialog::findText() const {
    return fieldBytes(FindEdit->text());
}

void SearchDialog::setFindText(const std::string& bytes) {
    FindEdit->setText(fieldText(bytes));
}

SearchOptions SearchDialog::options() const {
    // The direction is always down here; FindDialog replaces it from its radio buttons.
    return {true, MatchCaseBox->isChecked(), WholeWordBox->isChecked()};
}

void SearchDialog::execute() {
    // Runs at each show, after every derived constructor has added its controls.
    orderTabs();
    nameForScreenReaders(*this);
    show();
    // raise and activateWindow bring an already open dialog to the front and give it the keyboard.
    raise();
    activateWindow();
    FindEdit->setFocus();
    // Selecting all lets typing replace the previous find text at once.
    FindEdit->selectAll();
}

QLineEdit* SearchDialog::addField(const QString& label) {
    // Each new field takes a row after those already in the grid.
    const int row = fields_->rowCount();
    auto* edit = new QLineEdit(this);
    auto* caption = new QLabel(label, this);
    // The buddy makes the label's & letter move the focus to this field.
    caption->setBuddy(edit);
    fields_->addWidget(caption, row, 0);
    fields_->addWidget(edit, row, 1);
    tabFields_.push_back(edit);
    return edit;
}

QPushButton* SearchDialog::addButton(const QString& caption, std::function<void()> onClick) {
    auto* button = new QPushButton(caption, this);
    // Off, so only Suivant answers Enter.
    button->setAutoDefault(false);
    // The lambda owns the callback it moves in, for as long as the connection lasts.
    connect(button, &QPushButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    // Before "Annuler" when it is already there.
    buttons_->insertWidget(CancelButton ? buttons_->indexOf(CancelButton) : buttons_->count(),
                           button);
    return button;
}

void SearchDialog::addBesideOptions(QWidget* widget) {
    // Spans both option rows in column 1, to the right of the check boxes.
    options_->addWidget(widget, 0, 1, 2, 1);
    // Only descendants that take Tab focus, such as FindDialog's radio buttons, join the tab
    // order.
    for (QWidget* control : widget->findChildren<QWidget*>()) {
        if (control->focusPolicy() & Qt::TabFocus)
            tabOptions_.push_back(control);
    }
}

// As the platform's own find and replace dialogs: the text fields, the
// options, then the buttons from top to bottom; a control added by a derived
// dialog would otherwise come after all those of the base.
void SearchDialog::orderTabs() {
    std::vector<QWidget*> order = tabFields_;
    order.insert(order.end(), tabOptions_.begin(), tabOptions_.end());
    // Layout items with no widget, such as the stretch, are skipped.
    for (int i = 0; i < buttons_->count(); ++i) {
        if (QWidget* button = buttons_->itemAt(i)->widget(); button != nullptr)
            order.push_back(button);
    }
    // Chaining each neighbouring pair sets the whole order: fields, options, then buttons from top
    // to bottom.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void SearchDialog::needsFindText(QPushButton* button) {
    findTextButtons_.push_back(button);
    // Sets the new button's state at once, so it starts disabled when the find field is empty.
    updateButtons();
}

// A dialog left on the screen by a closed main window would outlive it.
bool SearchDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only a hide the program requests hides the dialog; a spontaneous one from the window system,
    // such as minimizing, leaves it shown.
    if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous()) {
        hide();
    }
    // The event is passed on, not consumed, so the parent still handles it.
    return QDialog::eventFilter(watched, event);
}

void SearchDialog::updateButtons() {
    const bool hasText = !FindEdit->text().isEmpty();
    for (QPushButton* button : findTextButtons_) {
        button->setEnabled(hasText);
    }
}
