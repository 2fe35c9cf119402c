#pragma once

class QTabWidget;

// The tab look of a page control from the preferences: Verdana 11-pixel tab captions in the
// window text colour, the hot and the active tab in the hot-light colour and the active one
// bold, hover tracking as the shared colour set's "Hot Tracking", and the page control, each
// page and every tab in "Form Color".
void ApplyTabPreferences(QTabWidget& pages);
