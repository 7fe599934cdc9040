/*
 * Defines each notification name once, as text equal to the constant's own name.
 * NotificationCenter matches names by their text, so the values must stay distinct. A misspelled
 * constant stops the build, while a misspelled literal would merely go unheard.
 */
#pragma once

// Names of the notifications that cross subsystems; always post and observe
// through these constants.
namespace NotificationNames {
inline constexpr char websiteUpdated[] = "websiteUpdated";
inline constexpr char refreshDocIcon[] = "refreshDocIcon";
inline constexpr char refreshInspectorPanel[] = "refreshInspectorPanel";
inline constexpr char updateCurrentButtonColor[] = "updateCurrentButtonColor";
inline constexpr char displayProfilePopover[] = "displayProfilePopover";
inline constexpr char hideProfilePopover[] = "hideProfilePopover";
// Names are compared whole, so an observer of this one does not receive contactUpdatedMail,
// although that begins with the same text.
inline constexpr char contactUpdated[] = "contactUpdated";
inline constexpr char contactUpdatedMail[] = "contactUpdatedMail";
inline constexpr char mailingListUpdated[] = "mailingListUpdated";
inline constexpr char savedFTPListUpdated[] = "savedFTPListUpdated";
inline constexpr char clearDragAndDropIcons[] = "clearDragAndDropIcons";
inline constexpr char clearLayerListingIcons[] = "clearLayerListingIcons";
inline constexpr char clearTemplateSelection[] = "clearTemplateSelection";
inline constexpr char refreshTemplateCollection[] = "refreshTemplateCollection";
inline constexpr char callRefreshTabs[] = "callRefreshTabs";
inline constexpr char unbindEverything[] = "unbindEverything";
} // namespace NotificationNames
