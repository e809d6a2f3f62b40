// Whether the code is built with the address sanitizer: gcc defines __SANITIZE_ADDRESS__, clang
// answers __has_feature(address_sanitizer).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define TRAID_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRAID_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef TRAID_ADDRESS_SANITIZER
inline constexpr bool addressSanitizer = true;
#else
inline constexpr bool addressSanitizer = false;
#endif
