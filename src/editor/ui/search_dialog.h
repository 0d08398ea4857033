#pragma once
// What the find and the replace dialogs share: a modeless window with the
// find text, the two options, "&Suivant" (pressed by Enter) and "&Annuler"
// (or Escape), which hides it. Every control has an accelerator of its own.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "editor/core/search_options.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class SearchDialog : public QDialog {
  public:
    // The find text as code page 1252 bytes.
    std::string findText() const;
    void setFindText(const std::string& bytes);
    virtual SearchOptions options() const;

    // Shows the dialog without blocking, or brings it forward; the find text
    // gets the focus, all selected.
    void execute();

    // Called by "Suivant".
    std::function<void()> OnFind;

    QLineEdit* FindEdit = nullptr;
    QCheckBox* WholeWordBox = nullptr;
    QCheckBox* MatchCaseBox = nullptr;
    QPushButton* FindNextButton = nullptr;
    QPushButton* CancelButton = nullptr;

  protected:
    // `findLabel` leads to the find field; each dialog gives it the letter
    // its other controls leave free.
    SearchDialog(const QString& caption, const QString& findLabel, QWidget* parent);

    // Another labelled text field, under the find text.
    QLineEdit* addField(const QString& label);
    // Another button, above "Annuler".
    QPushButton* addButton(const QString& caption, std::function<void()> onClick);
    // A widget beside the options, such as the direction.
    void addBesideOptions(QWidget* widget);
    // Buttons that need a find text are enabled only when there is one.
    void needsFindText(QPushButton* button);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildColumns();
    void addOptionBoxes();
    void addStandardButtons();
    void updateButtons();
    void orderTabs();

    QGridLayout* fields_ = nullptr;
    QGridLayout* options_ = nullptr;
    QVBoxLayout* buttons_ = nullptr;
    std::vector<QPushButton*> findTextButtons_;
    std::vector<QWidget*> tabFields_;
    std::vector<QWidget*> tabOptions_;
};
