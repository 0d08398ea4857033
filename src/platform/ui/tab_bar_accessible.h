#pragma once
// A tab bar as screen readers see it: its tabs, one page tab each, and
// nothing more. Qt's own offers the two scroll buttons too, hidden while
// every tab fits, as they are on a window this size.
#include <QAccessibleWidget>
#include <vector>

class QTabBar;

class TabBarAccessible : public QAccessibleWidget {
  public:
    explicit TabBarAccessible(QTabBar* bar);
    ~TabBarAccessible() override;
    TabBarAccessible(const TabBarAccessible&) = delete;
    TabBarAccessible& operator=(const TabBarAccessible&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;

  private:
    QTabBar* bar() const;

    // The tabs' objects, made when first asked for; the registry owns them
    // until this one goes.
    mutable std::vector<QAccessible::Id> tabs_;
};
