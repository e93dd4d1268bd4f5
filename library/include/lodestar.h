/*
 * LODESTAR: the library that links the help viewer, the tracker and the
 * authoring word processor. One state for every program that loads it.
 *
 * Every export keeps its name and its ordinal:
 *
 *   1 WEP                  13 INITGLOBALARRAYS     26 SEARCHTITLE
 *   2 DISPLAYTEXT          14 SAVEMAPVALUES        27 SHOWNEXT
 *   3 MONITORSELECT        15 GETCONTEXTSTRING     28 SHOWPREVIOUS
 *   4 LDLLHANDLER          16 GETTITLESTRING       29 SHOWHELP
 *   5 REGISTERFILE         17 SEARCHTOPIC          30 PRINTTOPICS
 *   6 GETHFNAME            18 READSEARCHTOPIC      31 TOPICGROUP
 *   7 FOCUSTRACKER         19 SETLISTWINDOW        32 ADDTOPICGROUP
 *   8 SPLITKEYWORDS        20 SETTOPICNUM          33 GETHELPSELECT
 *   9 SCANKEYWORDS         21 JUMPTOTOPIC          34 CLOSEMYWINDOW
 *  10 SAVEKEYWORDSFILE     22 SIGNALDLL            35 JUMPPAGE
 *  11 REMOVECONTROLCHARS   23 UP1LEVEL             36 DYNAZOOM
 *  12 STOREARRAY           24 SECONDUP1LEVEL       37 TERMINATETRACKER
 *                          25 SEARCHWORD           38 CALLWINGIF
 *
 * Integers are 16 bits, window handles 16 bits. A text an export returns
 * lives in memory the library owns, in the calling program, until that
 * export is called again; the caller copies it and never frees it. A text
 * passed in is copied.
 */
#ifndef LODESTAR_H
#define LODESTAR_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LODESTAR_EXPORT __attribute__((visibility("default")))

typedef uint16_t LodestarWindow;

/* ---- start, end and the help viewer's notifications */
LODESTAR_EXPORT int16_t WEP(int16_t exitCode);                                  /* 1 */
LODESTAR_EXPORT int32_t LDLLHANDLER(uint16_t message, int32_t a, int32_t b);    /* 4 */

/* ---- following the help viewer */
LODESTAR_EXPORT int16_t DISPLAYTEXT(int16_t topic);                             /* 2 */
LODESTAR_EXPORT int16_t MONITORSELECT(int16_t current);                         /* 3 */
LODESTAR_EXPORT int16_t REGISTERFILE(const char* name);                         /* 5 */
LODESTAR_EXPORT const char* GETHFNAME(void);                                    /* 6 */
LODESTAR_EXPORT int16_t FOCUSTRACKER(int16_t flag);                             /* 7 */
LODESTAR_EXPORT int16_t GETHELPSELECT(void);                                    /* 33 */

/* ---- commands for the tracker */
LODESTAR_EXPORT int16_t UP1LEVEL(void);                                         /* 23 */
LODESTAR_EXPORT int16_t SECONDUP1LEVEL(void);                                   /* 24 */
LODESTAR_EXPORT int16_t SEARCHWORD(void);                                       /* 25 */
LODESTAR_EXPORT int16_t SEARCHTITLE(void);                                      /* 26 */
LODESTAR_EXPORT int16_t SHOWNEXT(void);                                         /* 27 */
LODESTAR_EXPORT int16_t SHOWPREVIOUS(void);                                     /* 28 */
LODESTAR_EXPORT int16_t SHOWHELP(void);                                         /* 29 */
LODESTAR_EXPORT int16_t PRINTTOPICS(void);                                      /* 30 */
LODESTAR_EXPORT int16_t TOPICGROUP(void);                                       /* 31 */
LODESTAR_EXPORT int16_t ADDTOPICGROUP(void);                                    /* 32 */

/* ---- window control */
LODESTAR_EXPORT int16_t CLOSEMYWINDOW(void);                                    /* 34 */
LODESTAR_EXPORT int16_t TERMINATETRACKER(void);                                 /* 37 */

/* ---- map and keyword authoring (the word processor's) */
LODESTAR_EXPORT void INITGLOBALARRAYS(void);                                    /* 13 */
LODESTAR_EXPORT void STOREARRAY(const char* context, const char* title);        /* 12 */
LODESTAR_EXPORT int16_t SAVEMAPVALUES(const char* fileName, int16_t first);     /* 14 */
LODESTAR_EXPORT int16_t SCANKEYWORDS(const char* text, const char* excluded,    /* 9 */
                                     int16_t minimum, int16_t topic, int16_t allowDigits);
LODESTAR_EXPORT int16_t SAVEKEYWORDSFILE(const char* fileName);                 /* 10 */
LODESTAR_EXPORT const char* SPLITKEYWORDS(const char* text, const char* excluded, /* 8 */
                                          int16_t minimum);
LODESTAR_EXPORT const char* REMOVECONTROLCHARS(const char* text);               /* 11 */

/* ---- hand-over to the word processor: the tracker's side */
LODESTAR_EXPORT const char* SETTOPICNUM(const char* contextString);             /* 20 */
LODESTAR_EXPORT int16_t SIGNALDLL(int16_t state);                               /* 22 */
LODESTAR_EXPORT const char* READSEARCHTOPIC(void);                              /* 18 */
LODESTAR_EXPORT LodestarWindow SETLISTWINDOW(LodestarWindow window);            /* 19 */

/* ---- hand-over to the word processor: its polls */
LODESTAR_EXPORT const char* JUMPTOTOPIC(void);                                  /* 21 */
LODESTAR_EXPORT int16_t SEARCHTOPIC(const char* phrase);                        /* 17 */
LODESTAR_EXPORT const char* GETCONTEXTSTRING(int16_t slot);                     /* 15 */
LODESTAR_EXPORT const char* GETTITLESTRING(int16_t slot);                       /* 16 */

/* ---- the word processor's page and zoom dialogs, the image viewer */
LODESTAR_EXPORT const char* JUMPPAGE(int16_t lastPage, int16_t currentPage);            /* 35 */
LODESTAR_EXPORT int16_t DYNAZOOM(int16_t maximum, int16_t minimum, int16_t current);    /* 36 */
LODESTAR_EXPORT int16_t CALLWINGIF(const char* fileName);                               /* 38 */

#ifdef __cplusplus
}
#endif

#endif
