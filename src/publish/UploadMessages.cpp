/*
 * Builds the texts that describe an upload's progress and failures. Each function picks one
 * template and passes its values to fill(), which puts them in for the numbered markers. Progress
 * texts take the log so far as their first value and return it with a new paragraph at the end, so
 * a result can serve as the log of the next call. Nothing is kept between calls. The FTP and FTPS
 * connection failures, the folder failure and the FTP file failure have a raw log section of their
 * own; the SFTP failures have none, and withRawLog() can add one.
 */
#include "UploadMessages.h"

namespace {

// With log "L", host "h", port "21" and protocol "FTP" this gives "L", an empty line, then
// "**Connected successfully to h on port 21 using protocol FTP." The log must stay at %1 in front,
// or the entries would come out of order.
constexpr char connectedText[] = "%1\n\n**Connected successfully to %2 on port %3 using protocol %4.";
constexpr char loggedInText[] = "%1\n\n**Logged in successfully using username %2 and the specified password";
constexpr char initializedText[] = "%1\n\n**Successfully initialized connection";
constexpr char initializeFailureText[] = "%1\n\n**Not able to initialize connection";
constexpr char changedDirectoryText[] = "%1\n\nSuccessfully changed to remote directory %2";
constexpr char uploadedText[] = "%1\n\nSuccessfully uploaded file %2";
constexpr char storedDirectlyText[] =
    "%1\n\nThe server would not let %2 replace the earlier file in one step, so it was stored directly under "
    "its name.";

// Takes ten values: %1 heading, %2 host, %3 port, %4 protocol, %5 mode, %6 user name, %7 and %8
// protocol again, %9 port again, %10 raw log. Qt reads up to two digits after the percent sign, so
// %10 is the tenth marker and not %1 followed by a zero. For the same reason a digit must not be
// put directly after a one-digit marker.
constexpr char ftpsConnectFailureText[] =
    "%1\n"
    "\n"
    "**Not able to connect to %2 on port %3 using protocol %4. Mode %5. The connection was attempted using username "
    "%6 and the specified password. \n"
    "\n"
    "How to troubleshoot:\n"
    "\n"
    "- Check Username and Password. Please make sure these are the exact same as provided by your web host provider. "
    "Re-typing them into the settings fields will usually help correct accidentally made typos.\n"
    "\n"
    "- Check Server Address: Make sure you use the domain name as is, do not add http://, www. or any other prefix "
    "unless advised by your web host provider.  You may also try the numeric IP address for your domain name.\n"
    "\n"
    "- Check type of connection protocol: You have selected to connect with %7. Please note %8 is not supported by "
    "all web host providers, please verify this type of connection is supported for your account.\n"
    "\n"
    "- Incorrect server port number. The current connection was attempted using port number %9.\n"
    "\n"
    "- Your firewall could be blocking the connection.  To test if this is the cause, try switching to a different "
    "network. For example, if you are having trouble connecting via a mobile network, try with wifi. \n"
    "\n"
    "- Invalid FTP account settings. Your account settings might be out of date from the settings on your web "
    "server, please contact your web host provider to ensure all settings are accurate and up to date. You may also "
    "test the connection with another FTP client tool such as FileZilla (free for both Mac and PC)\n"
    "\n"
    "Raw Log:\n"
    "\n"
    "%10";

// One marker fewer than the FTPS text, since the protocol is named only twice here: %7 is the
// protocol, %8 the port and %9 the raw log. The two value lists are therefore not interchangeable.
constexpr char ftpConnectFailureText[] =
    "%1\n"
    "\n"
    "**Not able to connect to %2 on port %3 using protocol %4. Mode %5. The connection was attempted using username "
    "%6 and the specified password. \n"
    "\n"
    "Common causes:\n"
    "\n"
    "1. Incorrect Username and Password. Please make sure these are the exact same as provided by your web host "
    "provider. Re-typing them into the settings fields will usually help correct accidentally made typos.\n"
    "\n"
    "2. Incorrect Server: Make sure you use the domain name as is, do not add http://, www. or any other prefix "
    "unless advised by your web host provider.  You may also try the numeric IP address for your domain name.\n"
    "\n"
    "3. Incorrect type of connection protocol: You have selected to connect with %7, please verify this type of "
    "connection is supported for your account.\n"
    "\n"
    "4. Incorrect server port number. The current connection was attempted using port number %8.\n"
    "\n"
    "5. Your firewall could be blocking the connection.  To test if this is the cause, try switching to a different "
    "network. For example, if you are having trouble connecting via a mobile network, try with wifi. \n"
    "\n"
    "6. Invalid FTP account settings. Your account settings might be out of date from the settings on your web "
    "server, please contact your web host provider to ensure all settings are accurate and up to date. You may also "
    "test the connection with another FTP client tool such as FileZilla (free for both Mac and PC)\n"
    "\n"
    "Raw Log:\n"
    "\n"
    "%9";

// The log so far stays on top at %1, so the steps that succeeded before the folder failed remain
// readable above the explanation; the raw log goes last at %3.
constexpr char folderFailureText[] =
    "%1\n"
    "\n"
    "Not able to access remote directory %2.\n"
    "\n"
    "Incorrect FTP server remote path is a common cause for this error. The remote path should be the path to a "
    "folder available on the FTP server.  If needed, please contact your web host provider to ensure your FTP "
    "account has the appropriate permission to upload to this folder, please also verify your account has "
    "sufficient free disk space.\n"
    "\n"
    "Raw Log:\n"
    "\n"
    "%3";

constexpr char ftpFileFailureText[] =
    "%1\n"
    "\n"
    "Not able to upload file %2.\n"
    "\n"
    "Please try again.  If you continue to receive this error, please contact your web host provider to verify your "
    "FTP account has the appropriate settings, permissions and available disk space.\n"
    "\n"
    "In addition, you may also try turning off the Passive Mode switch under FTP Settings.\n"
    "\n"
    "Raw Log:\n"
    "\n"
    "%3";

// Speaks of the server, protocol and port but not of the user name, because a refused SFTP login
// has its own text below. The FTP and FTPS texts cover both cases at once and so list the user
// name and password among the causes.
constexpr char sftpConnectFailureText[] =
    "%1\n"
    "\n"
    "**Not able to connect to %2 on port %3 using protocol %4.\n"
    "\n"
    "Common causes:\n"
    "\n"
    "1. Incorrect Server: Make sure you use the domain name as is, do not add http://, www. or any other prefix "
    "unless advised by your web host provider.  You may also try the numeric IP address for your domain name.\n"
    "\n"
    "2. Incorrect type of connection protocol: You have selected to connect with %5. Please note %6 is not "
    "supported by all web host providers, please verify this type of connection is supported for your account.\n"
    "\n"
    "3. Incorrect server port number. The current connection was attempted using port number %7.\n"
    "\n"
    "4. Your firewall could be blocking the connection.  To test if this is the cause, try switching to a different "
    "network. For example, if you are having trouble connecting via a mobile network, try with wifi. \n"
    "\n"
    "5. Invalid FTP account settings. Your account settings might be out of date from the settings on your web "
    "server, please contact your web host provider to ensure all settings are accurate and up to date. You may also "
    "test the connection with another FTP client tool such as FileZilla (free for both Mac and PC)";

constexpr char sftpLoginFailureText[] =
    "%1\n"
    "\n"
    "**Not able to log in using username %2 and the specified password. This type of error is usually caused when "
    "the incorrect username or password is entered into FTP Settings. Please double check FTP Settings and contact "
    "your web host provider to verify these details if needed.";

// Leaves out the passive mode advice of the FTP text: SFTP carries its files over the one SSH
// connection and has no separate data connection to switch.
constexpr char sftpFileFailureText[] =
    "%1\n"
    "\n"
    "Not able to upload file %2.\n"
    "\n"
    "Incorrect remote path is a common cause for this error. The remote path should be the path to a folder "
    "available on the FTP server.  Please contact your web host provider to ensure your FTP account has the "
    "appropriate permission to upload to this folder, please also verify your account has sufficient free disk "
    "space.";

// %1 is a complete message, not a log, and the raw log follows it under the same heading the FTP
// templates use.
constexpr char rawLogText[] =
    "%1\n"
    "\n"
    "Raw Log:\n"
    "\n"
    "%2";

// Every value goes in in one pass, so a value holding "%1" stays as it is.
template <typename... Values>
QString fill(const char *format, const Values &...values)
{
    // Values are matched to markers in ascending marker order, so a template needs as many
    // different numbers as there are values, without gaps; a skipped number would not leave a
    // value out but shift the later ones. Example: uploaded("L", "a%1.html") ends in "Successfully
    // uploaded file a%1.html", while chained arg() calls could replace markers that came in with
    // an earlier value. With several values each must be a string, so numbers are converted before
    // the call.
    return QString::fromUtf8(format).arg(values...);
}

} // namespace

QString UploadMessages::connected(const QString &log, const QString &host, const QString &port,
                                  const QString &protocol)
{
    return fill(connectedText, log, host, port, protocol);
}

QString UploadMessages::loggedIn(const QString &log, const QString &userName)
{
    return fill(loggedInText, log, userName);
}

QString UploadMessages::initialized(const QString &log) { return fill(initializedText, log); }

QString UploadMessages::changedDirectory(const QString &log, const QString &folder)
{
    return fill(changedDirectoryText, log, folder);
}

QString UploadMessages::uploaded(const QString &log, const QString &file) { return fill(uploadedText, log, file); }

QString UploadMessages::storedDirectly(const QString &log, const QString &file)
{
    return fill(storedDirectlyText, log, file);
}

QString UploadMessages::ftpsConnectFailure(const QString &host, const QString &port, const QString &mode,
                                           const QString &userName, const QString &rawLog)
{
    // Starts from the fixed connectionLog heading instead of a log parameter, so text gathered
    // before the connection attempt does not appear. The protocol is passed three times and the
    // port twice because each marker number takes its own value.
    const QString protocol = QLatin1String(protocolFTPSSL);
    return fill(ftpsConnectFailureText, QLatin1String(connectionLog), host, port, protocol, mode, userName, protocol,
                protocol, port, rawLog);
}

QString UploadMessages::ftpConnectFailure(const QString &host, const QString &port, const QString &mode,
                                          const QString &userName, const QString &rawLog)
{
    // The protocol goes in twice here, at %4 and %7, and the port at %3 and %8; changing the
    // template's numbering means changing this list too.
    const QString protocol = QLatin1String(protocolFTP);
    return fill(ftpConnectFailureText, QLatin1String(connectionLog), host, port, protocol, mode, userName, protocol,
                port, rawLog);
}

QString UploadMessages::folderFailure(const QString &log, const QString &folder, const QString &rawLog)
{
    return fill(folderFailureText, log, folder, rawLog);
}

QString UploadMessages::ftpFileFailure(const QString &log, const QString &file, const QString &rawLog)
{
    return fill(ftpFileFailureText, log, file, rawLog);
}

QString UploadMessages::sftpConnectFailure(const QString &server, int port)
{
    const QString protocol = QLatin1String(protocolSFTP);
    // Converted once and used for both %3 and %7; the other connection failures receive their port
    // as text already.
    const QString portText = QString::number(port);
    return fill(sftpConnectFailureText, QLatin1String(connectionLog), server, portText, protocol, protocol, protocol,
                portText);
}

QString UploadMessages::sftpLoginFailure(const QString &log, const QString &userName)
{
    // Unlike the connection failure this keeps the log, so the reader sees that the server was
    // reached before the login was refused.
    return fill(sftpLoginFailureText, log, userName);
}

QString UploadMessages::sftpFileFailure(const QString &log, const QString &file)
{
    return fill(sftpFileFailureText, log, file);
}

// The failure counterpart of initialized(): the log stays in front and the failure line becomes
// its last paragraph.
QString UploadMessages::sftpInitializeFailure(const QString &log) { return fill(initializeFailureText, log); }

QString UploadMessages::withRawLog(const QString &message, const QString &rawLog)
{
    // The message is a value and not a format here, so percent signs from file names or server
    // replies already in it stay as they are. Texts that already end in a raw log would show a
    // second section if passed through this.
    return fill(rawLogText, message, rawLog);
}
