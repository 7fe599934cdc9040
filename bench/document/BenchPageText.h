/*
 * Builds in memory the HTML text of a page holding a chosen number of absolutely positioned text
 * boxes. pageOfTextBoxes calls textRule once per box for the style rule and writes the matching
 * div itself, so the class name textN alone ties the two together. The text depends on nothing but
 * the count, so equal counts give equal pages and runs can be compared.
 */
#pragma once

#include <QString>

// Design-form pages of text boxes as the page generator writes them, for
// the benchmarks of reading and opening pages.
namespace BenchPageText {

// One text box as the page generator writes it into a design-form page.
inline QString textRule(int n)
{
    // Boxes fill rows of five from the left: n = 7 gives left 20 + 2 * 190 = 400, top 20 + 1 * 50
    // = 70 and z-index 8. The steps of 190 and 50 exceed the 180 by 40 size. Bare % signs, as in
    // topPaddingTypeStr:%;, survive arg() because no digit follows them.
    return QStringLiteral(
               ".text%1{position:absolute;left:%2px;top:%3px;z-index:%4;font-size:14px;color:#333333;width:180px;"
               "height:40px;font-family:\"DejaVu Sans\";padding:4px;border-style:solid;border-width:1px;margin:0px;"
               "border-color:#000000;text-align:left;border-radius:0px;-moz-border-radius:0px;fixed:0;shadowOpacity:"
               "0.000000;shadowRadius:0.000000;shadowOffSetY:0;textAlpha:1.000000;indentFlag:0;text-indent:0px;"
               "shapeFlag:0;groupNumber:-99;line-height:normal;tableNumber:-99;tableRowSpot:-99;tableColumnSpot:-99;"
               "templateName:index;manualLayerIndex:0;linkType:text;shapeBackgroundColor:CLEAR0;nlines:1;"
               "fixedWidthFlag:0;fixedHeightFlag:0;widthBuffer:0;heightBuffer:0;zoomBubbleFlag:0;bubbleShape:;"
               "xsColumnGrid:0;smallColumnGrid:0;mediumColumnGrid:0;largeColumnGrid:0;shadowBlurRadius:0.000000;"
               "shadowDistanceX:0.000000;shadowDistanceY:0.000000;rotationAngle:0.000000;responsiveResizeFlag:0;"
               "responsiveAlignmentFlag:0;sectionNumber:-99;sectionRowSpot:-99;sectionColumnSpot:-99;"
               "markAsReplyFlag:0;onClickShow:;onClickHide:;topPaddingStr:0;bottomPaddingStr:0;leftPaddingStr:0;"
               "rightPaddingStr:0;topMarginStr:0;bottomMarginStr:0;leftMarginStr:0;rightMarginStr:0;"
               "topPaddingTypeStr:%;bottomPaddingTypeStr:%;leftPaddingTypeStr:%;rightPaddingTypeStr:%;"
               "topMarginTypeStr:%;bottomMarginTypeStr:%;leftMarginTypeStr:%;rightMarginTypeStr:%;"
               "verticalAlignment:0;backgroundOpacity:1.000000;}.text%1 a:link {text-decoration: none; color: "
               "#333333;font-weight:normal;}.text%1 a:visited {text-decoration: none; color: #333333;"
               "font-weight:normal;formType:;formTag:-99;formOptionTag:-99;formRequiredFlag:0;}\n\n")
        .arg(n)
        .arg(20 + (n % 5) * 190)
        .arg(20 + (n / 5) * 50)
        .arg(n + 1);
}

// A whole page of that many text boxes.
inline QString pageOfTextBoxes(int texts)
{
    QString head = QStringLiteral(
        "<html><head>\n<title>Bench</title>\n<meta name=\"keywords\" content=\"bench\">\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/> \n"
        "<link rel=\"stylesheet\" href=\"https://maxcdn.bootstrapcdn.com/bootstrap/3.3.4/css/bootstrap.min.css\">\n"
        "<!--Custom Header Code:0-->\n<style type=text/css>\n\nbody{background-color:#FFFFFF;}.tab "
        "{text-indent:40px;}\n");
    // Starts by closing the style element that head leaves open, so the rules gathered in the loop
    // land inside it and head must come first when the two are joined. With no boxes the page is
    // still complete.
    QString body = QStringLiteral("</style></head>\n\n<body bgcolor=#FFFFFF leftmargin=0 topmargin=0>\n"
                                  "<div id=content>\n");
    for (int n = 0; n < texts; ++n) {
        head += textRule(n);
        body += QStringLiteral("<div class=text%1>Text box number %1 &copy;<br>second line</div>\n").arg(n);
    }
    return head + body + QStringLiteral("\n\n\n</div></body></html>\n<!--FIXEDCANVASSTART==0==FIXEDCANVASEND-->\n");
}

} // namespace BenchPageText
