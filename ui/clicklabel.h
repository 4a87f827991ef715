#pragma once

#include <QAccessible>
#include <QLabel>

// A label that acts on a click: the link labels and the colour swatch.
// It is a Tab stop (the windows put their links after their designed tab
// order); when it has the keyboard focus, Space and Enter act as a click and
// a focus rectangle shows where the focus is. Assistive technology sees it
// as a link (or, where set, a button) named by its text, with a press action.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

    // What a screen reader calls it: a link unless set otherwise.
    void setAccessibleRole(QAccessible::Role role) { m_role = role; }
    QAccessible::Role accessibleRole() const { return m_role; }

    // Acts as a click does.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
    QAccessible::Role m_role = QAccessible::Link;
};
