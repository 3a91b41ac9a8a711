# Turns the build settings into one generated source file, varno_settings.cpp.
# The practice values are the default; a live build names its own file.

set(VARNO_SETTINGS_FILE "${PROJECT_SOURCE_DIR}/config/practice.cmake" CACHE FILEPATH
    "CMake file that sets the keys, site codes and hosts of this build")
if(NOT EXISTS "${VARNO_SETTINGS_FILE}")
    message(FATAL_ERROR "Settings file ${VARNO_SETTINGS_FILE} does not exist")
endif()
set(VARNO_PRACTICE_SETTINGS OFF)
include("${VARNO_SETTINGS_FILE}")

function(varno_require name pattern what)
    if(NOT DEFINED ${name} OR "${${name}}" STREQUAL "")
        message(FATAL_ERROR "${VARNO_SETTINGS_FILE} must set ${name} (${what})")
    endif()
    if(NOT "${${name}}" MATCHES "${pattern}")
        message(FATAL_ERROR "${name} = '${${name}}' is malformed: expected ${what}")
    endif()
endfunction()

varno_require(VARNO_SITENAME "^(morna|quellan)$" "morna or quellan")
varno_require(VARNO_KEY_A "^[A-Za-z0-9+/]+$" "Base64 text without padding")
varno_require(VARNO_SECRET_KEY_FOR_SIMPLE_ENCRYPTION "^[ -~]+$" "printable ASCII text")
varno_require(VARNO_CHECKSUM_SEED "^-?[0-9]+$" "a whole number")
varno_require(VARNO_SITECODE_MORNA "^[A-Za-z0-9]+$" "16 letters and digits")
varno_require(VARNO_SITECODE_QUELLAN "^[A-Za-z0-9]+$" "16 letters and digits")
varno_require(VARNO_SERVICE_NAMESPACE "^https?://" "an http or https URI")
varno_require(VARNO_TEST_UPDATE_SERVER "^[A-Za-z0-9.-]+(:[0-9]+)?$" "host or host:port")
foreach(host VARNO_MORNA_CDN_HOST VARNO_MORNA_MIRROR_HOST VARNO_QUELLAN_CDN_HOST VARNO_QUELLAN_MIRROR_HOST)
    varno_require(${host} "^[A-Za-z0-9.-]+(:[0-9]+)?$" "a host name")
endforeach()
varno_require(VARNO_DESKTOP_UPDATE_URL_1 "^https?://" "an http or https URL")
varno_require(VARNO_DESKTOP_UPDATE_URL_2 "^https?://" "an http or https URL")
foreach(host VARNO_CHAT_ADDRESS VARNO_LOCAL_CHAT_ADDRESS)
    varno_require(${host} "^[A-Za-z0-9.-]+$" "a host name or address")
endforeach()
foreach(group VARNO_CHAT_WORKGROUP VARNO_LOCAL_CHAT_WORKGROUP)
    varno_require(${group} "^[^@ ]+@[A-Za-z0-9.-]+$" "a workgroup in the form user@host")
endforeach()

string(LENGTH "${VARNO_KEY_A}" key_length)
if(NOT key_length EQUAL 30)
    message(FATAL_ERROR "VARNO_KEY_A must be 30 characters, not ${key_length}")
endif()
foreach(code VARNO_SITECODE_MORNA VARNO_SITECODE_QUELLAN)
    string(LENGTH "${${code}}" code_length)
    if(NOT code_length EQUAL 16)
        message(FATAL_ERROR "${code} must be 16 letters and digits, not ${code_length}")
    endif()
endforeach()

if(VARNO_IS_LIVE AND VARNO_PRACTICE_SETTINGS)
    message(FATAL_ERROR "A live build (VARNO_IS_LIVE=ON) needs its own VARNO_SETTINGS_FILE; "
                        "the practice keys in config/practice.cmake guard nothing")
endif()
if(VARNO_IS_LIVE)
    if(VARNO_KEY_A STREQUAL "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg" OR VARNO_SECRET_KEY_FOR_SIMPLE_ENCRYPTION STREQUAL "Latihan8")
        message(FATAL_ERROR "${VARNO_SETTINGS_FILE} still holds a practice key")
    endif()
endif()

foreach(flag VARNO_IS_MOBILE VARNO_IS_LIVE)
    if(${flag})
        set(${flag}_CXX true)
    else()
        set(${flag}_CXX false)
    endif()
endforeach()

# C++ string literals: escape backslashes and quotes.
function(varno_cxx_string out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()
foreach(name VARNO_SITENAME VARNO_KEY_A VARNO_SECRET_KEY_FOR_SIMPLE_ENCRYPTION VARNO_SITECODE_MORNA
             VARNO_SITECODE_QUELLAN VARNO_SERVICE_NAMESPACE VARNO_TEST_UPDATE_SERVER VARNO_MORNA_CDN_HOST
             VARNO_MORNA_MIRROR_HOST VARNO_QUELLAN_CDN_HOST VARNO_QUELLAN_MIRROR_HOST
             VARNO_DESKTOP_UPDATE_URL_1 VARNO_DESKTOP_UPDATE_URL_2 VARNO_CHAT_ADDRESS VARNO_CHAT_WORKGROUP
             VARNO_LOCAL_CHAT_ADDRESS VARNO_LOCAL_CHAT_WORKGROUP)
    varno_cxx_string(${name}_CXX "${${name}}")
endforeach()

set(VARNO_SETTINGS_SOURCE "${PROJECT_BINARY_DIR}/generated/varno_settings.cpp")
configure_file("${PROJECT_SOURCE_DIR}/config/varno_settings.cpp.in" "${VARNO_SETTINGS_SOURCE}" @ONLY)
