/*
 * Creates a bare child widget and gives it its frame at once.
 */
#include "FlippedNSView.h"

FlippedNSView::FlippedNSView(const QRect &frame, QWidget *parent) : QWidget(parent) { setGeometry(frame); }
