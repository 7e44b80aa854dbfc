# Build-time settings of the save file ciphers.
#
# Every installation must use the same values: a cloud snapshot written on one device is
# read on another, and files written by earlier builds must stay readable. Change them only
# for a build whose saves are never meant to meet anyone else's. The values are compiled
# into the game and are never logged or shown.
set(QB_SAVE_DATA_PASSWORD "qbsv4817" CACHE STRING
    "Data password of the save files, cloud snapshots and coupon table (4 lower-case letters, 4 digits)")
set(QB_SAVE_OLD_FORMAT_KEY "mRtvLqZe" CACHE STRING
    "DES key and vector of the older save format (8 ASCII letters)")
set(QB_SAVE_SALT_HEX "3a9f12c47e05b861" CACHE STRING
    "Salt of the PBKDF2 cipher pair (8 bytes as 16 hexadecimal digits)")
mark_as_advanced(QB_SAVE_DATA_PASSWORD QB_SAVE_OLD_FORMAT_KEY QB_SAVE_SALT_HEX)

if(NOT QB_SAVE_DATA_PASSWORD MATCHES "^[a-z][a-z][a-z][a-z][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "QB_SAVE_DATA_PASSWORD must be four lower-case letters then four digits")
endif()
if(NOT QB_SAVE_OLD_FORMAT_KEY MATCHES "^[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]$")
  message(FATAL_ERROR "QB_SAVE_OLD_FORMAT_KEY must be eight ASCII letters")
endif()
if(NOT QB_SAVE_SALT_HEX MATCHES "^[0-9a-fA-F]+$")
  message(FATAL_ERROR "QB_SAVE_SALT_HEX must be sixteen hexadecimal digits")
endif()
string(LENGTH "${QB_SAVE_SALT_HEX}" _qb_salt_len)
if(NOT _qb_salt_len EQUAL 16)
  message(FATAL_ERROR "QB_SAVE_SALT_HEX must be sixteen hexadecimal digits")
endif()

# The salt as a C initialiser list: 0x3a, 0x9f, ...
string(REGEX REPLACE "([0-9a-fA-F][0-9a-fA-F])" "0x\\1, " QB_SAVE_SALT_BYTES "${QB_SAVE_SALT_HEX}")

set(QB_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/save_cipher_settings.h.in
               ${QB_GENERATED_DIR}/data/save/save_cipher_settings.h @ONLY)
