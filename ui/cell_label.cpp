#include "cell_label.h"

#include <QMouseEvent>

CellLabel::CellLabel(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
}

void CellLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved();
    event->accept();
}

// A double-click arrives as a second press, so it counts as a second click.
void CellLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    event->accept();
}

void CellLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = std::exchange(leftPressed_, false);
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}
