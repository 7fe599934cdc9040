#pragma once

#include <QLatin1String>
#include <QString>
#include <QVariantMap>

// The ready-made HTML of snippets and HTML text boxes. Snippets are HTML by
// design and go into the page as they are; what is not fixed here are the
// addresses in them, which are the user's settings (user defaults with
// registered https values) and are escaped for their attribute as each
// fragment is built.
class SnippetSamples {
public:
    SnippetSamples() = delete;

    static constexpr QLatin1String BlankSnippet{"<b>Enter HTML code here</b>"};

    // Settings: the sample video's embed address, the payment service's
    // checkout address and buy-button picture, the placeholder seller
    // address and the rich-text sample's link.
    static constexpr QLatin1String VideoEmbedAddressKey{"SnippetVideoEmbedAddress"};
    static constexpr QLatin1String CheckoutAddressKey{"SnippetCheckoutAddress"};
    static constexpr QLatin1String BuyButtonPictureAddressKey{"SnippetBuyButtonPictureAddress"};
    static constexpr QLatin1String SellerAddressKey{"SnippetSellerAddress"};
    static constexpr QLatin1String SampleLinkAddressKey{"SnippetSampleLinkAddress"};
    // The values the settings have until the user sets them.
    static QVariantMap registeredDefaults();

    enum class VideoAspect { FourByThree, SixteenByNine };
    // The commented video embed in a responsive frame of the aspect.
    static QString videoEmbed(VideoAspect aspect);
    // The payment service's buy-now form for one product.
    static QString buyButtonForm();
    // A text of simple mark-ups ending in a link to a public site, named
    // by its host.
    static QString richTextSample();
};
