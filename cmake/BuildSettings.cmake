# Build settings the game reads as constants (kept out of the source on purpose).
# XOR mask of the save file text: a 32-bit integer, decimal or 0x hex; only its low
# 16 bits act. Files written with one mask read only with the same mask.
set(QUILLET_SAVE_XOR_MASK 0x5A17 CACHE STRING "XOR mask of save.txt (32-bit integer, decimal or 0x hex)")
if(QUILLET_SAVE_XOR_MASK STREQUAL "Quillet-Save-Mask")  # the old placeholder in existing build folders
  set(QUILLET_SAVE_XOR_MASK 0x5A17 CACHE STRING "XOR mask of save.txt (32-bit integer, decimal or 0x hex)" FORCE)
endif()
if(NOT QUILLET_SAVE_XOR_MASK MATCHES "^(0[xX][0-9a-fA-F]+|[0-9]+)$")
  message(FATAL_ERROR "QUILLET_SAVE_XOR_MASK must be a 32-bit integer (decimal or 0x hex), not '${QUILLET_SAVE_XOR_MASK}'")
endif()
math(EXPR QUILLET_SAVE_XOR_MASK_DEC "${QUILLET_SAVE_XOR_MASK}")
if(QUILLET_SAVE_XOR_MASK_DEC LESS 0 OR QUILLET_SAVE_XOR_MASK_DEC GREATER 4294967295)
  message(FATAL_ERROR "QUILLET_SAVE_XOR_MASK must fit in 32 bits, not '${QUILLET_SAVE_XOR_MASK}'")
endif()
math(EXPR QUILLET_SAVE_XOR_MASK_HEX "${QUILLET_SAVE_XOR_MASK_DEC}" OUTPUT_FORMAT HEXADECIMAL)
# Stored player data is AES-encrypted: the key is the text's 32 UTF-8 bytes, the IV is
# the Base64 text of 16 bytes. Changing either makes existing installs read defaults.
set(QUILLET_PREFS_KEY "Qk5wYXJ0aWNrbGVzMDAwMDAwMDAwMDAx" CACHE STRING "AES key text of stored player data (32 bytes)")
set(QUILLET_PREFS_IV "Hs3KvQ81xWbNe0LdTu6Ypw==" CACHE STRING "AES IV of stored player data (Base64 of 16 bytes)")
string(LENGTH "${QUILLET_PREFS_KEY}" _quillet_prefs_key_length)
if(NOT _quillet_prefs_key_length EQUAL 32 OR QUILLET_PREFS_KEY MATCHES "[\"\\]")
  message(FATAL_ERROR "QUILLET_PREFS_KEY must be 32 bytes without quotes or backslashes")
endif()
string(LENGTH "${QUILLET_PREFS_IV}" _quillet_prefs_iv_length)
if(NOT _quillet_prefs_iv_length EQUAL 24 OR NOT QUILLET_PREFS_IV MATCHES "^[A-Za-z0-9+/]+[AQgw]==$")
  message(FATAL_ERROR "QUILLET_PREFS_IV must be the Base64 text of 16 bytes")
endif()
# Configuration tables in content/Data are scrambled with this 8-character key; after a
# change, re-run scripts/build-tables.sh with the new build's tessera-tool.
set(QUILLET_CONFIG_KEY "tulkomar" CACHE STRING "Scrambling key of the configuration tables (8 characters)")
if(QUILLET_CONFIG_KEY MATCHES "[\"\\]")
  message(FATAL_ERROR "QUILLET_CONFIG_KEY must not contain quotes or backslashes")
endif()
