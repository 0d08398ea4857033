#pragma once
// The replace dialog: the shared fields plus the replace text, "Remplacer"
// and "Remplacer tout"; it always searches downward.
#include "editor/ui/search_dialog.h"

class ReplaceDialog : public SearchDialog {
  public:
    explicit ReplaceDialog(QWidget* parent = nullptr);

    std::string replaceText() const;
    void setReplaceText(const std::string& bytes);
    // Which button made the last replace request.
    bool replaceAllRequested() const { return replaceAll_; }

    // Called by "Remplacer" and "Remplacer tout".
    std::function<void()> OnReplace;

    QLineEdit* ReplaceEdit = nullptr;
    QPushButton* ReplaceButton = nullptr;
    QPushButton* ReplaceAllButton = nullptr;

  private:
    void requestReplace(bool all);

    bool replaceAll_ = false;
};
