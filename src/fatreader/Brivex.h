/* Brivex: reads one fat reading from the milk analyser on COM1 or COM2.
 * Other programs load the library at run time and call these by name. */
#ifndef BRIVEX_H
#define BRIVEX_H

#include <stdint.h>

#if defined(_WIN32)
#define BRIVEX_CALL __stdcall
#if defined(BRIVEX_BUILDING)
#define BRIVEX_API __declspec(dllexport)
#else
#define BRIVEX_API __declspec(dllimport)
#endif
#else
#define BRIVEX_CALL
#define BRIVEX_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The reading as the analyser sent it (three characters after the 0xEE marker, taken as a
 * decimal number). 0 when the characters hold no digits, and also when no complete reading
 * arrives within the wait (BRIVEX_TIMEOUT_MS, default 3000 ms) or the port cannot be opened. */
BRIVEX_API int32_t BRIVEX_CALL ReadFatCom1(void);
BRIVEX_API int32_t BRIVEX_CALL ReadFatCom2(void);

#ifdef __cplusplus
}
#endif

#endif
