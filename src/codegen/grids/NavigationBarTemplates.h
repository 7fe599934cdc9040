#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// The code of the navigation bars and the drop-down menu: the bar heads,
// items and rules of each variant. Every bar collapses an id of its own (the
// fixed bar its class), so the menu button of one bar never opens another.
// The fixed variants write their hover and background colours as colour
// values, so the clear colour is "transparent" there as in the others.
namespace NavigationBarTemplates {

// A colour other than the clear one.
inline const CodeTemplate colourValue{
    u"#%v"};

inline const QString transparent = QStringLiteral(
    "transparent");

inline const QString fixedToTop = QStringLiteral(
    "navbar-fixed-top");

// With the bar centred.
inline const QString centring = QStringLiteral(
    ".navbar .navbar-nav {\ndisplay: inline-block;\nfloat: none;\nvertical-align: top;\n}\n"
    ".navbar .navbar-collapse {\ntext-align: center;\n}\n");

// With the bar's shadow.
inline const QString shadow = QStringLiteral(
    ".navbar {\n-webkit-box-shadow: 0 4px 4px -4px #999;\n-moz-box-shadow: 0 4px 4px -4px #999;\n"
    "box-shadow: 0 4px 4px -4px #999;\n}\n");

// Padding top, bottom, left and right and margin left and right, each
// amount with its unit word.
inline const CodeTemplate boxModel{
    u"padding-top:%d%v;padding-bottom:%d%v;padding-left:%d%v;padding-right:%d%v;margin-left:%d%v;"
    u"margin-right:%d%v;margin-top:0;margin-bottom:0;"};

// Source, width, height.
inline const CodeTemplate logo{
    u"<img src=%@ width=%d height=%d>\n"};

// Page name, name, type.
inline const CodeTemplate logoSource{
    u"%@/%@o.%@"};

inline const QString closing = QStringLiteral(
    "</ul>\n</div>\n</div>\n</nav>\n");

// The id each bar collapses, so that the menu button of one bar never
// opens another's: page name, stacking number.
inline const CodeTemplate collapseId{
    u"%@_navbar%d"};

// The drop-down menu. Page name, stacking number.
inline const CodeTemplate dropdownClass{
    u"%@_dropdownmenu%d"};

// The brand cell's markup, unlinked or linked.
inline const CodeTemplate brand{
    u"<a class=\"navbar-brand\" href=\"#\">%@</a>\n"};

inline const CodeTemplate linkedBrand{
    u"<a class=\"navbar-brand\" href=\"%@\">%@</a>\n"};

// Class, fixed class, collapse id twice, brand, collapse id.
inline const CodeTemplate dropdownHead{
    u"<nav class=\"navbar navbar-default %@ %@\">\n<div class=container-fluid>\n"
    u"<div class=navbar-header>\n"
    u"<button type=button class=\"navbar-toggle collapsed\" data-toggle=collapse data-target=#%@ "
    u"aria-expanded=false aria-controls=%@>\n<span class=sr-only>Toggle navigation</span>\n"
    u"<span class=icon-bar></span>\n<span class=icon-bar></span>\n<span class=icon-bar></span>\n"
    u"</button>\n%@</div>\n<div id=%@ class=\"navbar-collapse collapse\">\n"
    u"<ul class=\"nav navbar-nav\">\n"};

// Link, target, text.
inline const CodeTemplate linkedTitle{
    u"<li><a href=%@ target=%@>%@</a>\n"};

// Text.
inline const CodeTemplate dropdownTitle{
    u"<li class=\"dropdown\">\n"
    u"<a class=\"dropdown-toggle\" data-toggle=\"dropdown\" role=\"button\" aria-haspopup=\"true\" "
    u"aria-expanded=\"false\">%@</a>\n"};

inline const QString itemsOpening = QStringLiteral(
    "<ul class=\"dropdown-menu\">");

// Link, target, text.
inline const CodeTemplate linkedItem{
    u"<li><a href=%@ target=%@>%@</a></li>\n"};

// Text.
inline const CodeTemplate unlinkedItem{
    u"<li><a href=\"\">%@</a></li>\n"};

inline const CodeTemplate itemsClosing{
    u"%@\n</ul>"};

// Title, items.
inline const CodeTemplate menu{
    u"%@\n%@</li>"};

// Bar head, start comment, menus or items, end comment, closing text.
inline const CodeTemplate menuBody{
    u"%@\n%@%@%@\n%@"};

inline const QString menuStart = QStringLiteral(
    "<!--START NAVIGATION MENU-->");

inline const QString menuEnd = QStringLiteral(
    "<!--END NAVIGATION MENU-->");

// H, V, H, V, B, T, S, F, T, S, F, T, V, H, the centring, H, V, B, T, S, F,
// T, S, F, alignment, T, H, V, class, box model, shadow (H the hover text
// colour, V the hover colour value, B the background colour value, T the
// text colour, S the font size, F the family of the style cell).
inline const CodeTemplate dropdownHeader{
    u".navbar-header{\npadding-left:15px;\n"
    u"}.navbar-default .navbar-nav > li > a:hover, .navbar-default .navbar-nav > li > a:focus {\n"
    u"color: #%v;\nbackground-color: %@;\nwidth:100%%;\n}\n"
    u".navbar-default .navbar-nav>.open>a, .navbar-default .navbar-nav>.open>a:focus, .navbar-default "
    u".navbar-nav>.open>a:hover{\ncolor: #%v;\nbackground-color: %@;\n}\n.navbar-default {\n"
    u"border:0px;\nbackground-color: %@;\nborder-radius:0px;\n}\n"
    u".navbar-default .navbar-nav > li > a {\ncolor: #%v;\nfont-size:%dpx;\nfont-family:\"%v\";\n"
    u"width:100%%;\n}\n.navbar-brand {\ncolor: #%v !important;\nfont-size:%dpx;\nfont-family:\"%v\";\n"
    u"}\n.navbar-default .navbar-toggle .icon-bar {\nbackground-color: #%v;\n}\n.navbar-toggle {\n"
    u"background-color: transparent;\nmargin-right:30px;\n}\n"
    u".navbar-default .navbar-toggle:hover, .navbar-default .navbar-toggle:focus {\n"
    u"background-color: %@;\n}\n.navbar-toggle:hover .icon-bar {\nbackground-color: #%v;\n}\n"
    u".navbar {\nmargin: 0;\npadding: 0;\n}\n"
    u"%@.dropdown-menu > li > a:hover, .dropdown-menu > li > a:focus {\ncolor: #%v;\n"
    u"background-color: %@;\nwidth:100%;\n}\n.dropdown-menu{\nborder:0px;\nbackground-color: %@;\n"
    u"border-radius:0px;\n}\n.dropdown-menu {\ncolor: #%v;\nfont-size:%dpx;\nfont-family:\"%v\";\n"
    u"width:100%;\n}\n.dropdown-menu > li > a{\ncolor: #%v;\nfont-size:%dpx;\nfont-family:\"%v\";\n"
    u"width:100%;\ntext-align:%v;\n}\n.navbar-default .navbar-nav .open .dropdown-menu>li>a{\n"
    u"color: #%v;\n}\n"
    u".navbar-default .navbar-nav .open .dropdown-menu>li>a:hover, .dropdown-menu>li>a:focus{\n"
    u"color: #%v;\nbackground-color: %@;\nwidth:100%%;\n}\n.%@{\n%@\n}\n%@\n"};

// "navbar". Collapse id twice.
inline const CodeTemplate defaultBarStart{
    u"<nav class=\"navbar navbar-default\">\n<div class=container-fluid>\n<div class=navbar-header>\n"
    u"<button type=button class=\"navbar-toggle collapsed\" data-toggle=collapse data-target=#%@ "
    u"aria-expanded=false aria-controls=%@>\n<span class=sr-only>Toggle navigation</span>\n"
    u"<span class=icon-bar></span>\n<span class=icon-bar></span>\n<span class=icon-bar></span>\n"
    u"</button>\n"};

// Bar start, brand, collapse id.
inline const CodeTemplate navbarHead{
    u"%@\n%@\n</div>\n<div id=%@ class=\"navbar-collapse collapse\">\n<ul class=\"nav navbar-nav\">\n"};

// The brand cell's markup.
inline const CodeTemplate navbarBrand{
    u"<div class=\"navbar-brand\">%@</div>\n"};

// A cell's markup.
inline const CodeTemplate cellItem{
    u"<li>%@</li>\n"};

inline const CodeTemplate joinedOnNewLine{
    u"%@\n%@"};

// H, V, B, T, S, F, T, S, F, the icon bars' colour value, V, H.
inline const CodeTemplate navbarHeader{
    u".navbar-default .navbar-nav > li > a:hover, .navbar-default .navbar-nav > li > a:focus {\n"
    u"color: #%v;\nbackground-color: %@;\n}\n.navbar-default {\nborder:0px;\nbackground-color: %@;\n"
    u"border-radius:0px;\n}\n.navbar-default .navbar-nav > li > a {\ncolor: #%v;\nfont-size:%dpx;\n"
    u"font-family:\"%v\";\n}\n.navbar-brand {\ncolor: #%v !important;\nfont-size:%dpx;\n"
    u"font-family:\"%v\";\n}\n.navbar-default .navbar-toggle .icon-bar {\nbackground-color: %@;\n}\n"
    u".navbar-toggle {\nbackground-color: transparent;\n}\n"
    u".navbar-default .navbar-toggle:hover, .navbar-default .navbar-toggle:focus {\n"
    u"background-color: %@;\n}\n.navbar-toggle:hover .icon-bar {\nbackground-color: #%v;\n}\n"
    u".navbar-toggle{\nmargin-top:10px;\nmargin-bottom:10px;}\n.navbar-brand{\npadding:0px;\n"
    u"height:auto;\nline-height:inherit;\n}\n.navbar {\nmin-height:0px;\nmargin: 0;\npadding: 0;\n}\n"};

// "navbar_centered". Collapse id three times.
inline const CodeTemplate centredHead{
    u"<nav class=\"navbar navbar-default\">\n<div class=container-fluid>\n<div class=navbar-header>\n"
    u"<button type=button class=\"navbar-toggle collapsed\" data-toggle=collapse data-target=#%@ "
    u"aria-expanded=false aria-controls=%@>\n<span class=sr-only>Toggle navigation</span>\n"
    u"<span class=icon-bar></span>\n<span class=icon-bar></span>\n<span class=icon-bar></span>\n"
    u"</button>\n</div>\n<div id=%@ class=\"navbar-collapse collapse\">\n"
    u"<ul class=\"nav navbar-nav\">\n"};

// Link, text.
inline const CodeTemplate centredItem{
    u"<li><a href=%@>%@</a></li>\n"};

// H, V, B, T, S, F, T, S, F, T, V, H.
inline const CodeTemplate centredHeader{
    u".navbar-default .navbar-nav > li > a:hover, .navbar-default .navbar-nav > li > a:focus {\n"
    u"color: #%v;\nbackground-color: %@;\nwidth:100%%;\n}\n.navbar-default {\nborder:0px;\n"
    u"background-color: %@;\nborder-radius:0px;\n}\n.navbar-default .navbar-nav > li > a {\n"
    u"color: #%v;\nfont-size:%dpx;\nfont-family:\"%v\";\nwidth:100%%;\n}\n.navbar-brand {\n"
    u"color: #%v !important;\nfont-size:%dpx;\nfont-family:\"%v\";\n}\n"
    u".navbar-default .navbar-toggle .icon-bar {\nbackground-color: #%v;\n}\n.navbar-toggle {\n"
    u"background-color: transparent;\n}\n"
    u".navbar-default .navbar-toggle:hover, .navbar-default .navbar-toggle:focus {\n"
    u"background-color: %@;\n}\n.navbar-toggle:hover .icon-bar {\nbackground-color: #%v;\n}\n"
    u".navbar {\nmargin: 0;\npadding: 0;\n}\n.navbar .navbar-nav {\ndisplay: inline-block;\n"
    u"float: none;\nvertical-align: top;\n}\n.navbar .navbar-collapse {\ntext-align: center;\n}\n"};

// "navbar_fixed". Page name, stacking number.
inline const CodeTemplate fixedClass{
    u"%@_navbar%d"};

// Class, fixed class, class, brand, class.
inline const CodeTemplate fixedHead{
    u"<nav class=\"navbar navbar-inverse %@ %@\">\n<div class=\"container\">\n"
    u"<div class=\"navbar-header\">\n"
    u"<button type=\"button\" class=\"navbar-toggle collapsed\" data-toggle=\"collapse\" "
    u"data-target=\"#%@\" aria-expanded=\"false\" aria-controls=\"navbar\">\n"
    u"<span class=\"sr-only\">Toggle navigation</span>\n<span class=\"icon-bar\"></span>\n"
    u"<span class=\"icon-bar\"></span>\n<span class=\"icon-bar\"></span>\n</button>\n%@</div>\n"
    u"<div id=\"%@\" class=\"collapse navbar-collapse\">\n<ul class=\"nav navbar-nav\">"};

// Bar head, items, closing text.
inline const CodeTemplate fixedBody{
    u"%@\n%@\n%@"};

// H, V, B, T, S, F, T, S, F, T, V, H, the centring, an empty text, the
// height twice, the toggle margin twice, the shadow, the class, the box
// model.
inline const CodeTemplate fixedHeader{
    u".navbar .navbar-nav > li > a:hover, .navbar-default .navbar-nav > li > a:focus {\ncolor: #%v;\n"
    u"background-color: %@;\n}\n.navbar {\nborder:0px;\nbackground-color: %@;\nborder-radius:0px;\n"
    u"}\n.navbar .navbar-nav > li > a {\ncolor: #%v;\nfont-size:%dpx;\nfont-family:\"%v\";\n}\n"
    u".navbar-brand {\ncolor: #%v !important;\nfont-size:%dpx;\nfont-family:\"%v\";\n}\n"
    u".navbar .navbar-toggle .icon-bar {\n    background-color: #%v;\n}\n.navbar-toggle {\n"
    u"background-color: transparent;\n}\n"
    u".navbar .navbar-toggle:hover, .navbar-default .navbar-toggle:focus {\nbackground-color: %@;\n"
    u"}\n.navbar-toggle:hover .icon-bar {\nbackground-color: #%v;\n}\n%@\n%@\n.navbar-brand,\n"
    u".navbar-nav li a {\nline-height: %dpx;\nheight: %dpx;\npadding-top: 0;\n}\n.navbar-toggle{\n"
    u"margin-top:%dpx;\nmargin-bottom:%dpx;\n}\n"
    u".navbar-fixed-bottom .navbar-collapse, .navbar-fixed-top .navbar-collapse{\n400px;\n}\n"
    u".navbar-nav{\nmargin-top:0px;\nmargin-bottom:0px;\n}\n%@.%@{\n%@}\n"};

// The header, the brand's and items' rules.
inline const CodeTemplate fixedHeaders{
    u"%@\n%@\n"};

// "navbar_fixed_centered". Collapse id twice, link, text, collapse id.
inline const CodeTemplate fixedCentredHead{
    u"<nav class=\"navbar navbar-inverse navbar-fixed-top\"><div class=\"container\"><div "
    u"class=\"navbar-header\"><button type=\"button\" class=\"navbar-toggle collapsed\" "
    u"data-toggle=\"collapse\" data-target=\"#%@\" aria-expanded=\"false\" aria-controls=\"%@\"><span "
    u"class=\"sr-only\">Toggle navigation</span><span class=\"icon-bar\"></span><span "
    u"class=\"icon-bar\"></span><span class=\"icon-bar\"></span></button><a class=\"navbar-brand\" "
    u"href=\"%@\">%@</a></div><div id=\"%@\" class=\"collapse navbar-collapse\"><ul class=\"nav "
    u"navbar-nav\">"};

// H, V, B, T, S, F, T, S, F, T, V, H.
inline const CodeTemplate fixedCentredHeader{
    u".navbar .navbar-nav > li > a:hover, .navbar-default .navbar-nav > li > a:focus {\ncolor: #%v;\n"
    u"background-color: %@;\n}\n.navbar {\nborder:0px;\nbackground-color: %@;\nborder-radius:0px;\n"
    u"}\n.navbar .navbar-nav > li > a {\ncolor: #%v;\nfont-size:%dpx;\nfont-family:\"%v\";\n}\n"
    u".navbar-brand {\ncolor: #%v !important;\nfont-size:%dpx;\nfont-family:\"%v\";\n}\n"
    u".navbar .navbar-toggle .icon-bar {\n    background-color: #%v;\n}\n.navbar-toggle {\n"
    u"background-color: transparent;\n}\n"
    u".navbar .navbar-toggle:hover, .navbar-default .navbar-toggle:focus {\nbackground-color: %@;\n"
    u"}\n.navbar-toggle:hover .icon-bar {\nbackground-color: #%v;\n}\n.navbar .navbar-nav {\n"
    u"display: inline-block;\nfloat: none;\nvertical-align: top;\n}\n.navbar .navbar-collapse {\n"
    u"text-align: center;\n}\nbody {padding-top: 50px;}\n"};

} // namespace NavigationBarTemplates
