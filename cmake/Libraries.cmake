find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer libwebp egl glesv2 freetype2 pugixml libcurl)

find_path(JNI_HEADERS jni.h HINTS /usr/lib/jvm/default-java/include ENV JAVA_HOME PATH_SUFFIXES include)
