#pragma once
// A framed group of radio buttons laid out in columns, with the selected
// item's index (-1 for none) as its one value. The buttons belong to an
// exclusive QButtonGroup, the kind the settings store keeps by name. Tab
// enters the group on its checked button (the first when none is), and the
// arrow keys move within it.
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

// Checks the group's button at `index`; an index outside the buttons checks
// none.
void checkButton(QButtonGroup& group, int index);

// A stored index of -1 (none selected) is refused by the settings store, so
// the group keeps its designed selection, unless the window allows it here
// for its group: then -1 is taken as it is. The cipher dialog keeps the
// refusal: there -1 would mean "pack only", an encryption without any key,
// which a user could take for protection.
void allowNoneStored(QButtonGroup& group);
bool noneStoredAllowed(const QButtonGroup& group);

class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& caption, const QStringList& items, int columns,
               QWidget* parent = nullptr);

    int ItemIndex() const;
    // An index outside the items selects none.
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(items_.size()); }
    QButtonGroup* buttons() const { return group_; }

  private:
    std::vector<QRadioButton*> items_;
    QButtonGroup* group_;
    int columns_;

    void resizeEvent(QResizeEvent* event) override;
    void keepTabStopOnChecked();
};
