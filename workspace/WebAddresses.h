#pragma once

// The maker's addresses shown by the main window and the About screen.
inline constexpr const char* WebSite = "https://norhollow-works.example/kronvel-pro";
inline constexpr const char* SupportMail = "mailto:support@norhollow-works.example";
