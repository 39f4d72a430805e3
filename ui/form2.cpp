#include "form2.h"

// The picture is 452 x 283; the window shows only its top-left 448 x 268.
Form2::Form2() : PictureWindow(QStringLiteral("You Win !!"), QStringLiteral("win"), QSize(448, 268))
{
    setAccessibleDescription(QStringLiteral("You Win !! Well done"));  // the words on the picture
}
