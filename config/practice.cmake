# The practice configuration: the default build. These values are public and guard nothing;
# they point at the practice server on loopback. A live build names its own file with
# -DVARNO_SETTINGS_FILE=/path/to/live.cmake, which must set every value below.

set(VARNO_SITENAME "morna" CACHE STRING "Site of this build: morna or quellan")
set(VARNO_IS_MOBILE ON CACHE BOOL "Mobile behaviour (off: desktop window behaviour)")
set(VARNO_IS_LIVE OFF CACHE BOOL "Fetch the update-properties file from the live hosts")

set(VARNO_KEY_A "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg")
set(VARNO_SECRET_KEY_FOR_SIMPLE_ENCRYPTION "Latihan8")
set(VARNO_CHECKSUM_SEED 19088743)
set(VARNO_SITECODE_MORNA "MORNAPRACTICE001")
set(VARNO_SITECODE_QUELLAN "QUELLANPRACTICE1")
set(VARNO_SERVICE_NAMESPACE "http://ws.varno.example/")

# The port of the practice server on 127.0.0.1; a second build that plays beside the first
# takes another with -DVARNO_PRACTICE_PORT=N.
set(VARNO_PRACTICE_PORT 8477 CACHE STRING "Port of the practice server on 127.0.0.1")
set(VARNO_TEST_UPDATE_SERVER "127.0.0.1:${VARNO_PRACTICE_PORT}")
set(VARNO_MORNA_CDN_HOST "cdn.morna.invalid")
set(VARNO_MORNA_MIRROR_HOST "mirror.morna.invalid")
set(VARNO_QUELLAN_CDN_HOST "cdn.quellan.invalid")
set(VARNO_QUELLAN_MIRROR_HOST "mirror.quellan.invalid")
set(VARNO_DESKTOP_UPDATE_URL_1 "http://127.0.0.1:${VARNO_PRACTICE_PORT}/share/one/version.txt?dl=1")
set(VARNO_DESKTOP_UPDATE_URL_2 "http://127.0.0.1:${VARNO_PRACTICE_PORT}/share/two/version.txt")
set(VARNO_CHAT_ADDRESS "chat.morna.invalid")
set(VARNO_CHAT_WORKGROUP "pemain@chat.morna.invalid")
set(VARNO_LOCAL_CHAT_ADDRESS "127.0.0.1")
set(VARNO_LOCAL_CHAT_WORKGROUP "pemain@127.0.0.1")

set(VARNO_PRACTICE_SETTINGS ON)
