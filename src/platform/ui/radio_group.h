#pragma once
// A framed group of radio buttons laid out in columns, with the selected
// item's index (-1 for none) as its one value. The buttons belong to an
// exclusive QButtonGroup, the kind the settings store keeps by name.
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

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
};
