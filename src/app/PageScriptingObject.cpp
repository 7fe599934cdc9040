/*
 * Answers D-Bus calls on open pages by looking up each call in a table of methods and running its
 * handler on the addressed document. A call passes from handleMessage(), which finds the page by
 * its path, to answer(), which checks method, signature and element kind in that order. The
 * handlers rely on those checks and read their arguments by position. Each returns a Reply, which
 * answer() turns into a normal reply or an error. The pages sit in a map from number to guarded
 * pointer, so a deleted document reads as null instead of dangling.
 */
#include "PageScriptingObject.h"

#include "DBusPlainValues.h"
#include "ScriptedElements.h"

#include "document/PageScripting.h"
#include "document/SKTDocument.h"
#include "platform/UndoManager.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

#include <algorithm>

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP calls below, or the lookups miss their
// translations.
constexpr char kTextContext[] = "PageScriptingObject";

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// What a call answers: its values, or the last part of an error's name and
// the error's text.
struct Reply {
    QVariantList values;
    QString error;
    // answer() tells failure from success by this text alone, so a failure must carry a non-empty
    // one. With the text set but the error name empty, the reply becomes the standard InvalidArgs
    // error.
    QString errorText;

    static Reply failed(const QString &error, const QString &errorText) { return {{}, error, errorText}; }
};

using Handler = Reply (*)(PageScripting &scripting, const QVariantList &arguments);

// One row of the method table. The signature is compared exactly before the handler runs, so it
// must cover every argument position the handler reads, and the introspection text must be kept in
// step with it by hand.
struct Method {
    QLatin1String name;
    QLatin1String signature;
    Handler handle;
    QLatin1String introspection;
};

const QString kNoAnswer = QStringLiteral("NoAnswer");
const QString kFailed = QStringLiteral("Failed");

// Turns a kind and index pair into a specifier. An index of -1 yields none, whatever the kind
// says; any other index is passed on unchecked.
std::optional<PageScripting::Specifier> specifier(const QVariant &key, const QVariant &index)
{
    if (index.toInt() == -1)
        return std::nullopt;
    return PageScripting::Specifier{key.toString(), index.toInt()};
}

// Only a missing answer is an error; an empty list is a valid result and goes back as an empty
// array.
Reply indexes(const std::optional<QList<int>> &answer)
{
    if (!answer)
        return Reply::failed(kNoAnswer, text(QT_TRANSLATE_NOOP("PageScriptingObject",
                                                               "The specifier names no element of the page.")));
    return {{QVariant::fromValue(*answer)}, {}, {}};
}

Reply count(PageScripting &scripting, const QVariantList &arguments)
{
    // The dereference depends on answer() having already turned away kinds that are not collection
    // keys.
    return {{*scripting.count(arguments[0].toString())}, {}, {}};
}

Reply properties(PageScripting &scripting, const QVariantList &arguments)
{
    const QString key = arguments[0].toString();
    const std::optional<QVariantMap> read = scripting.scriptingProperties(key, arguments[1].toInt());
    if (!read)
        return Reply::failed(kFailed, PageScripting::rangeFailureText(key));
    return {{DBusPlainValues::toDBus(*read)}, {}, {}};
}

// Makes the element, places it in a section if its kind calls for that, and answers with its index
// among all graphics, which can differ from the index the script gave within the kind.
Reply make(PageScripting &scripting, const QVariantList &arguments)
{
    // Properties that cannot be converted, or that convert to something other than a map, are
    // refused before the document is touched.
    const std::optional<QVariant> given = DBusPlainValues::fromDBus(arguments[2]);
    if (!given || given->typeId() != QMetaType::QVariantMap)
        return Reply::failed(kFailed, PageScripting::refusedPropertiesText());
    const QString key = arguments[0].toString();
    const int index = arguments[1].toInt();
    {
        // The element and the section it goes into are one step.
        const UndoGroup group(scripting.document().undoManager());
        if (const OperationResult made =
                scripting.makeObject(key, index, ScriptedElements::asMadeFromMenu(key, given->toMap()));
            !made)
            return Reply::failed(kFailed, made.errorText());
        // The element is fetched by kind and index because makeObject() reports only success or
        // failure; the dereference is reached only after success.
        SKTGraphic &madeElement = *scripting.elementAt(key, index);
        if (ScriptedElements::isPlacedInSection(key))
            ScriptedElements::placeInSection(scripting.document(), madeElement);
        // Receives the properties as the script gave them, not the version that asMadeFromMenu()
        // prepared for making the element.
        ScriptedElements::storeOriginal(scripting.document(), madeElement, given->toMap());
    }
    // The new element now stands at the index it was made at.
    return {{*scripting.objectSpecifierForGraphic(scripting.elementAt(key, index))}, {}, {}};
}

Reply remove(PageScripting &scripting, const QVariantList &arguments)
{
    if (const OperationResult removed = scripting.removeObject(arguments[0].toString(), arguments[1].toInt());
        !removed)
        return Reply::failed(kFailed, removed.errorText());
    // An empty Reply has no error text, so the caller gets a successful reply without values.
    return {};
}

Reply range(PageScripting &scripting, const QVariantList &arguments)
{
    // The arguments after the kind form two pairs: 1 and 2 describe the start, 3 and 4 the end. A
    // script that sends -1 as argument 4 therefore gives no end.
    return indexes(scripting.indicesOfObjectsByEvaluatingRangeSpecifier(
        arguments[0].toString(), specifier(arguments[1], arguments[2]), specifier(arguments[3], arguments[4])));
}

Reply relative(PageScripting &scripting, const QVariantList &arguments)
{
    const QString position = arguments[1].toString();
    // Checked here because the choice below treats everything other than "before" as after. The
    // empty error name makes answer() report InvalidArgs.
    if (position != QLatin1String("before") && position != QLatin1String("after"))
        return Reply::failed(QString(), text(QT_TRANSLATE_NOOP("PageScriptingObject",
                                                               "The position is \"before\" or \"after\".")));
    return indexes(scripting.indicesOfObjectsByEvaluatingRelativeSpecifier(
        arguments[0].toString(),
        position == QLatin1String("before") ? PageScripting::Position::Before : PageScripting::Position::After,
        specifier(arguments[2], arguments[3])));
}

// Every signature must begin with "s", since answer() reads the first argument as the element kind
// before it calls a handler. A new method needs only a handler and a row here to be both callable
// and listed by introspect().
constexpr Method kMethods[] = {
    {QLatin1String("Count"), QLatin1String("s"), &count,
     QLatin1String(R"(<method name="Count"><arg name="kind" type="s" direction="in"/>)"
                   R"(<arg name="count" type="i" direction="out"/></method>)")},
    {QLatin1String("Properties"), QLatin1String("si"), &properties,
     QLatin1String(R"(<method name="Properties"><arg name="kind" type="s" direction="in"/>)"
                   R"(<arg name="index" type="i" direction="in"/>)"
                   R"(<arg name="properties" type="a{sv}" direction="out"/></method>)")},
    {QLatin1String("Make"), QLatin1String("sia{sv}"), &make,
     QLatin1String(R"(<method name="Make"><arg name="kind" type="s" direction="in"/>)"
                   R"(<arg name="index" type="i" direction="in"/>)"
                   R"(<arg name="properties" type="a{sv}" direction="in"/>)"
                   R"(<arg name="graphicsIndex" type="i" direction="out"/></method>)")},
    {QLatin1String("Delete"), QLatin1String("si"), &remove,
     QLatin1String(R"(<method name="Delete"><arg name="kind" type="s" direction="in"/>)"
                   R"(<arg name="index" type="i" direction="in"/></method>)")},
    {QLatin1String("Range"), QLatin1String("ssisi"), &range,
     QLatin1String(R"(<method name="Range"><arg name="kind" type="s" direction="in"/>)"
                   R"(<arg name="startKind" type="s" direction="in"/>)"
                   R"(<arg name="startIndex" type="i" direction="in"/>)"
                   R"(<arg name="endKind" type="s" direction="in"/>)"
                   R"(<arg name="endIndex" type="i" direction="in"/>)"
                   R"(<arg name="indexes" type="ai" direction="out"/></method>)")},
    {QLatin1String("Relative"), QLatin1String("sssi"), &relative,
     QLatin1String(R"(<method name="Relative"><arg name="kind" type="s" direction="in"/>)"
                   R"(<arg name="position" type="s" direction="in"/>)"
                   R"(<arg name="baseKind" type="s" direction="in"/>)"
                   R"(<arg name="baseIndex" type="i" direction="in"/>)"
                   R"(<arg name="indexes" type="ai" direction="out"/></method>)")},
};

const Method *methodNamed(const QString &name)
{
    const auto found =
        std::find_if(std::begin(kMethods), std::end(kMethods), [&name](const Method &m) { return m.name == name; });
    return found == std::end(kMethods) ? nullptr : found;
}

} // namespace

PageScriptingObject::PageScriptingObject(const QString &bundleIdentifier, QObject *parent)
    : QDBusVirtualObject(parent), bundleIdentifier_(bundleIdentifier)
{
}

PageScriptingObject::~PageScriptingObject() = default;

// Finds the lowest free number in a single pass, which works because QMap iterates its keys in
// ascending order. With pages 1, 2 and 4 the candidate moves to 2, then 3, and 4 leaves it there.
// The loop does not stop at the gap, since the document may already be listed under a later
// number.
QString PageScriptingObject::addPage(SKTDocument *document)
{
    int number = 1;
    for (auto it = pages_.begin(); it != pages_.end(); ++it) {
        if (it.value() == document)
            return PagesPath + QLatin1Char('/') + QString::number(it.key());
        if (it.key() == number)
            ++number;
    }
    pages_.insert(number, document);
    return PagesPath + QLatin1Char('/') + QString::number(number);
}

void PageScriptingObject::removePage(SKTDocument *document)
{
    // Entries whose document has already been deleted are dropped too, which frees their numbers.
    pages_.removeIf([document](const auto &page) { return page.value() == document || page.value().isNull(); });
}

SKTDocument *PageScriptingObject::pageAt(const QString &path) const
{
    if (!path.startsWith(PagesPath + QLatin1Char('/')))
        return nullptr;
    bool isNumber = false;
    // Skips "/pages" and the slash, so "/pages/2" leaves "2". A deeper path such as "/pages/2/x"
    // leaves "2/x", which is no number and so names no page. An unused number gives null through
    // the map's default value.
    const int number = path.mid(PagesPath.size() + 1).toInt(&isNumber);
    return isNumber ? pages_.value(number).data() : nullptr;
}

// The root lists its pages as child nodes, a page describes its interface, and any other path
// gives an empty string. A number whose document is gone is left out of the list even while its
// entry remains.
QString PageScriptingObject::introspect(const QString &path) const
{
    if (path == PagesPath) {
        QString children;
        for (auto it = pages_.begin(); it != pages_.end(); ++it)
            if (it.value())
                children += QStringLiteral(R"(<node name="%1"/>)").arg(it.key());
        return children;
    }
    if (!pageAt(path))
        return {};
    QString methods;
    for (const Method &method : kMethods)
        methods += method.introspection;
    return QStringLiteral(R"(<interface name="%1">%2</interface>)").arg(interfaceName(), methods);
}

// Returning false leaves the message to the D-Bus library, while true means a reply has been sent.
// A call that names no interface is accepted, as D-Bus lets callers omit it.
bool PageScriptingObject::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // Introspection and the other standard interfaces are the connection's.
    if (!message.interface().isEmpty() && message.interface() != interfaceName())
        return false;
    SKTDocument *document = pageAt(message.path());
    if (!document) {
        const QString noPage = text(QT_TRANSLATE_NOOP("PageScriptingObject", "No page is open there."));
        connection.send(message.createErrorReply(QDBusError::UnknownObject, noPage));
        return true;
    }
    connection.send(answer(message, *document));
    return true;
}

QDBusMessage PageScriptingObject::answer(const QDBusMessage &message, SKTDocument &document) const
{
    const Method *method = methodNamed(message.member());
    if (!method)
        return message.createErrorReply(QDBusError::UnknownMethod, message.member());
    // From here on the number and types of the arguments are settled, so neither the code below
    // nor the handlers check the list's length.
    if (message.signature() != method->signature)
        return message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("%1 takes (%2).")
                                                                     .arg(message.member(), method->signature));
    const QVariantList arguments = message.arguments();
    const QString key = arguments[0].toString();
    if (!PageScripting::isCollectionKey(key))
        return error(message, QStringLiteral("UnknownCollection"), PageScripting::unknownCollectionText(key));
    // Built anew for each call, so no scripting state is carried from one call to the next.
    PageScripting scripting(document);
    const Reply reply = method->handle(scripting, arguments);
    if (!reply.errorText.isEmpty())
        return reply.error.isEmpty() ? message.createErrorReply(QDBusError::InvalidArgs, reply.errorText)
                                     : error(message, reply.error, reply.errorText);
    return message.createReply(reply.values);
}

QDBusMessage PageScriptingObject::error(const QDBusMessage &message, const QString &name, const QString &text) const
{
    // Gives names such as "<bundle identifier>.Error.NoAnswer", which set these failures apart
    // from the standard D-Bus errors.
    return message.createErrorReply(bundleIdentifier_ + QStringLiteral(".Error.") + name, text);
}
