#pragma once
// A widget as screen readers see it, whose children are only the child
// widgets on screen: hidden controls (a window's stored-settings holders, a
// scroll area's unused bar) are left out of the tree. A widget that hands
// its focus to another (a tab control to its tab bar) does not itself say
// it has the focus: the other one does.
#include <QAccessibleWidget>
#include <QList>

class ShownChildrenAccessible : public QAccessibleWidget {
  public:
    ShownChildrenAccessible(QWidget* widget, QAccessible::Role role);

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  protected:
    // Whether a shown child is offered at all; every one by default.
    virtual bool offers(const QWidget& child) const;

  private:
    QList<QWidget*> shownChildren() const;
};
