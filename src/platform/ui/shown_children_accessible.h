#pragma once
// A widget as screen readers see it, whose children are only the child
// widgets on screen: hidden controls (a window's stored-settings holders, a
// scroll area's unused bar) are left out of the tree.
#include <QAccessibleWidget>
#include <QList>

class ShownChildrenAccessible : public QAccessibleWidget {
  public:
    ShownChildrenAccessible(QWidget* widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    QList<QWidget*> shownChildren() const;
};
