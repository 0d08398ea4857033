#pragma once
// The find dialog: the shared fields plus the direction, "Haut" or "Bas".
#include "editor/ui/search_dialog.h"

class QRadioButton;

class FindDialog : public SearchDialog {
  public:
    explicit FindDialog(QWidget* parent = nullptr);

    SearchOptions options() const override;

    QRadioButton* UpButton = nullptr;
    QRadioButton* DownButton = nullptr;
};
