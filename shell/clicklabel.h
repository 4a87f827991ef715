#pragma once

#include <QLabel>

// A label that acts on a click: the link labels and the colour swatch.
// When it takes the keyboard focus, Space and Enter act as a click and a
// focus rectangle shows where the focus is.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
};
