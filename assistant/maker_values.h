#pragma once
// The maker's own values in one place, so that another maker's build changes only this file: the
// page opened on exit, the download site named in the window, and the contact number.

inline constexpr const char* ExitWebAddress = "https://www.example.com/tilmarq";
inline constexpr const char* DownloadHostName = "www.example.com";
inline constexpr const char* ContactNumber = "10000";
