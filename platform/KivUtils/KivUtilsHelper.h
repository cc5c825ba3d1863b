#pragma once

class QPixmap;

class KivUtilsHelper
{
public:
    // Turns the pixmap into grey scale in place; size, device pixel ratio and
    // alpha stay as they are.
    static void rgbToGray(QPixmap &pixmap);
};
