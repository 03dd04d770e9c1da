#pragma once
// The characters' headers, while they are being written: the cast counts as there once all are.
#if __has_include("game/characters/Player.h") &&                                           \
                  __has_include(                                                           \
                      "game/characters/Mom.h") &&                                          \
                      __has_include(                                                       \
                          "game/characters/Dad.h") &&                                      \
                          __has_include(                                                   \
                              "game/characters/Brother.h") &&                              \
                              __has_include(                                               \
                                  "game/characters/UncleLeon.h") &&                        \
                                  __has_include(                                           \
                                      "game/characters/Granny.h") &&                       \
                                      __has_include(                                       \
                                          "game/characters/CousinNina.h") &&               \
                                          __has_include(                                   \
                                              "game/characters/CousinTina.h") &&           \
                                              __has_include(                               \
                                                  "game/characters/Peabody.h") &&          \
                                                  __has_include(                           \
                                                      "game/characters/MrPickles.h") &&    \
                                                      __has_include(                       \
                                                          "game/characters/Snowball.h") && \
                                                          __has_include("game/characters/SitInChairBehavior.h")
#include "game/characters/Brother.h"
#include "game/characters/CousinNina.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Dad.h"
#include "game/characters/Granny.h"
#include "game/characters/Mom.h"
#include "game/characters/MrPickles.h"
#include "game/characters/Peabody.h"
#include "game/characters/Player.h"
#include "game/characters/SitInChairBehavior.h"
#include "game/characters/Snowball.h"
#include "game/characters/UncleLeon.h"
#define BROLLO_HAVE_CAST 1
#endif
#if __has_include("game/food/FenceBoardItem.h")
#include "game/food/FenceBoardItem.h"
#define BROLLO_HAVE_FENCE_BOARD 1
#endif
