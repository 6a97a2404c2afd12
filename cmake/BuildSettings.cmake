# Turns build-settings.json into the header "BuildSettings.h".
block()
    set(file ${PROJECT_SOURCE_DIR}/build-settings.json)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} settings)

    # Sets `variable` to the setting at the given path as a C++ literal; an absent one is empty.
    function(text_setting variable)
        string(JSON text ERROR_VARIABLE absent GET "${settings}" ${ARGN})
        if(absent)
            set(text "")
        endif()
        set(${variable} "R\"setting(${text})setting\"" PARENT_SCOPE)
    endfunction()

    foreach(name profileArchiveKey configArchiveKey storeHost supportAddress)
        text_setting(${name} ${name})
    endforeach()
    foreach(index RANGE 2)
        text_setting(timeAddress${index} timeAddresses ${index})
    endforeach()
    string(JSON textureKey GET "${settings}" textureKey)
    string(REGEX REPLACE "[][\" \n]" "" textureKey "${textureKey}")

    configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
endblock()
