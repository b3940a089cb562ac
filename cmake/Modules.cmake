set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Every C++ target shares one set of options, and so one precompiled header.
add_library(vornik_options INTERFACE)
target_include_directories(vornik_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vornik_options INTERFACE Qt6::Quick)
target_compile_options(vornik_options INTERFACE -fPIC)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(vornik_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(vornik_precompiled PRIVATE vornik_options)
target_precompile_headers(vornik_precompiled PRIVATE
    <QDateTime> <QImage> <QAbstractListModel> <QPointer> <QQmlEngine> <QQuickItem> <QRegularExpression> <QUrl>
    <boost/describe.hpp> <boost/mp11.hpp> <algorithm> <chrono> <functional> <memory> <optional> <vector>)

function(vornik_target target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC vornik_options)
    target_precompile_headers(${target} REUSE_FROM vornik_precompiled)
endfunction()

# Makes the current folder one static library and one QML module, from every source, view and picture in it.
#   vornik_module(<target> <uri> [USES <module target>...] [EXCLUDE <regex>])
function(vornik_module target uri)
    cmake_parse_arguments(ARG "" "EXCLUDE" "USES" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.h *.cpp *.qml *.svg)
    if(ARG_EXCLUDE)
        list(FILTER files EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    foreach(kind IN ITEMS h cpp qml svg)
        set(${kind} ${files})
        list(FILTER ${kind} INCLUDE REGEX "\\.${kind}$")
    endforeach()

    add_library(${target} STATIC ${h} ${cpp})
    vornik_target(${target})

    set(dependencies QtQuick)
    foreach(used IN LISTS ARG_USES)
        get_target_property(used_uri ${used} QT_QML_MODULE_URI)
        list(APPEND dependencies ${used_uri})
        target_link_libraries(${target} PUBLIC ${used} ${used}plugin)
    endforeach()
    # The compiler of the views finds the app's other modules only on the import path. Without them it knows none of
    # the kit's types, and leaves nearly every binding that reads one to be interpreted when the view is built.
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        QML_FILES ${qml} RESOURCES ${svg} DEPENDENCIES ${dependencies} IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY})
    vornik_target(${target}plugin)

    # Without this, moc does not run again for a header that is new.
    list(TRANSFORM h PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${h})

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM h REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES h)
    target_include_directories(${target} PRIVATE ${h})
endfunction()
