#include "ListingIconView.h"

#include "QuibNSButton.h"

ListingIconView::ListingIconView(QuibNSButton *button, QWidget *parent) : QWidget(parent), quibButton_(button) {}
