#pragma once
// The maker's own values, kept together: the page opened on exit, the download site named in
// the window, and the contact number. Neutral placeholders until the maker fills them in.

inline constexpr const char* ExitWebAddress = "https://www.example.com/tilmarq";
inline constexpr const char* DownloadHostName = "www.example.com";
inline constexpr const char* ContactNumber = "10000";
