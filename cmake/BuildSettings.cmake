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

    foreach(name profileArchiveKey configArchiveKey storeHost supportEmail termsAddress privacyAddress)
        text_setting(${name} ${name})
    endforeach()
    foreach(index RANGE 2)
        text_setting(timeAddress${index} timeAddresses ${index})
    endforeach()
    string(JSON textureKey GET "${settings}" textureKey)
    string(REGEX REPLACE "[][\" \n]" "" textureKey "${textureKey}")

    string(JSON accounts LENGTH "${settings}" networkAccounts)
    math(EXPR last "${accounts} - 1")
    foreach(index RANGE ${last})
        string(JSON name MEMBER "${settings}" networkAccounts ${index})
        text_setting(account networkAccounts ${name})
        string(APPEND networkAccounts "inline constexpr char k${name}[] = ${account};\n")
    endforeach()

    configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
endblock()
