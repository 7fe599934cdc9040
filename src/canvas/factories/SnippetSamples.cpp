/*
 * Builds sample HTML by filling fixed templates with addresses from the user defaults. The public
 * builders fetch their addresses through setting(), which registers the fallback values before it
 * reads, so callers need no set-up call first. Addresses are escaped as they enter a quoted
 * attribute, while the rich-text sample chooses between a bare and a quoted one. The video embed
 * and the buy form are put together line by line and joined with newlines; the text sample is one
 * template with two gaps.
 */
#include "SnippetSamples.h"

#include "platform/HtmlEscape.h"
#include "platform/UserDefaults.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

constexpr QLatin1String kVideoComment{"<!---Please replace video URL with your own--->"};
constexpr QLatin1String kVideoFrame{"<div class=\"embed-responsive %1\">"};
constexpr QLatin1String kFourByThree{"embed-responsive-4by3"};
constexpr QLatin1String kSixteenByNine{"embed-responsive-16by9"};
constexpr QLatin1String kVideo{"<iframe class=\"embed-responsive-item\" src=\"%1\"></iframe>"};
constexpr QLatin1String kDivEnd{"</div>"};

constexpr QLatin1String kFormStart{"<form name=\"_xclick\" action=\"%1\" method=\"post\">"};
constexpr QLatin1String kHiddenInput{"<input type=\"hidden\" name=\"%1\" value=\"%2\">"};
constexpr QLatin1String kBuyButton{"<input type=\"image\" src=\"%1\" border=\"0\" name=\"submit\">"};
constexpr QLatin1String kFormEnd{"</form>"};

constexpr QLatin1String kSampleText{
    "This text box supports simple HTML markups such as <i>italics</i>, <b>bold</b> and <u>underline</u>.  "
    "And of course, you can create hyper links.  Example:  this is a link to <a href=%1>%2</a>."};

QString setting(QLatin1String key)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.registerDefaults(SnippetSamples::registeredDefaults());
    return defaults.stringForKey(key);
}

// An attribute value written without quotes where it can be, as the sample
// has always been; between quotes where it could not stand alone (the
// page's final pass turns curly quotes into straight ones).
QString attributeValue(const QString &value)
{
    static const QString needsQuotes = QStringLiteral("\"'`=<>&\u2018\u2019\u201C\u201D");
    // An address with a query such as ?v=1 holds an equals sign and is quoted; one of letters,
    // dots, colons and slashes stays bare. An empty value is quoted as well, because an unquoted
    // attribute value cannot be empty.
    const bool bare = !value.isEmpty() && std::none_of(value.begin(), value.end(), [](QChar c) {
        return c.isSpace() || needsQuotes.contains(c);
    });
    return bare ? value : QLatin1Char('"') + HtmlEscape::escapeAttribute(value) + QLatin1Char('"');
}

QString escapeText(const QString &text) { return text.toHtmlEscaped(); }

} // namespace

QVariantMap SnippetSamples::registeredDefaults()
{
    return {
        {VideoEmbedAddressKey, QStringLiteral("https://www.youtube.com/embed/aqz-KE-bpKQ")},
        {CheckoutAddressKey, QStringLiteral("https://www.paypal.com/cgi-bin/webscr")},
        {BuyButtonPictureAddressKey, QStringLiteral("https://www.paypalobjects.com/en_US/i/btn/btn_buynow_LG.gif")},
        {SellerAddressKey, QStringLiteral("seller@example.com")},
        {SampleLinkAddressKey, QStringLiteral("https://www.wikipedia.org")},
    };
}

QString SnippetSamples::videoEmbed(VideoAspect aspect)
{
    // Anything but FourByThree gets the 16:9 class.
    const QLatin1String frame = aspect == VideoAspect::FourByThree ? kFourByThree : kSixteenByNine;
    return QStringList{kVideoComment, QString(kVideoFrame).arg(frame),
                       QString(kVideo).arg(HtmlEscape::escapeAttribute(setting(VideoEmbedAddressKey))), kDivEnd}
        .join(QLatin1Char('\n'));
}

QString SnippetSamples::buyButtonForm()
{
    const auto hidden = [](const QString &name, const QString &value) {
        // Both gaps are filled by one arg() call. With two chained calls, a "%2" inside the first
        // value would be taken for the second gap.
        return QString(kHiddenInput).arg(name, HtmlEscape::escapeAttribute(value));
    };
    return QStringList{
        QString(kFormStart).arg(HtmlEscape::escapeAttribute(setting(CheckoutAddressKey))),
        hidden(QStringLiteral("cmd"), QStringLiteral("_xclick")),
        hidden(QStringLiteral("business"), setting(SellerAddressKey)),
        hidden(QStringLiteral("currency_code"), QStringLiteral("USD")),
        hidden(QStringLiteral("item_name"), QStringLiteral("Product Name")),
        hidden(QStringLiteral("amount"), QStringLiteral("0.99")),
        QString(kBuyButton).arg(HtmlEscape::escapeAttribute(setting(BuyButtonPictureAddressKey))),
        kFormEnd,
    }
        .join(QLatin1Char('\n'));
}

QString SnippetSamples::richTextSample()
{
    const QString address = setting(SampleLinkAddressKey);
    // An address typed without a scheme parses as a path and has no host, so the link then shows
    // the address itself. With a scheme, the link text is the host alone, without scheme or path.
    const QString host = QUrl(address).host();
    return QString(kSampleText).arg(attributeValue(address), escapeText(host.isEmpty() ? address : host));
}
