#pragma once

#include "model/core/SKTGraphic.h"

#include <QPointF>
#include <QString>

// What a straight line is made of. The colour is a six-digit hex text.
struct LineArguments {
    QPointF begin;
    QPointF end;
    QString color;
    // "solid", "dashed" or "dotted".
    QString style;
    int width = 0;
    bool beginArrow = false;
    bool endArrow = false;
    int groupNumber = SKTGraphic::NoMembership;
};
