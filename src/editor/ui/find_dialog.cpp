#include "editor/ui/find_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

// Builds the find dialog on the shared search dialog, adding an up and down pair beside the
// options, and folds the chosen direction into the options the base reports.
FindDialog::FindDialog(QWidget* parent)
    : SearchDialog(QStringLiteral("Rechercher"), QStringLiteral("&Rechercher :"), parent) {
    auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
    auto* row = new QHBoxLayout(direction);
    UpButton = new QRadioButton(QStringLiteral("&Haut"), direction);
    DownButton = new QRadioButton(QStringLiteral("&Bas"), direction);
    // Down is checked first, so options() reports a downward search until the user picks Haut.
    DownButton->setChecked(true);
    row->addWidget(UpButton);
    row->addWidget(DownButton);
    addBesideOptions(direction);
}

SearchOptions FindDialog::options() const {
    SearchOptions o = SearchDialog::options();
    // Only the direction is overridden; match case and whole word come from the base.
    o.down = DownButton->isChecked();
    return o;
}
