#pragma once

#include "codegen/core/CodeTemplate.h"

// The code of a gallery: its design rule, and the published block of the
// responsive editions, a grid of thumbnails that open a modal viewer with
// next and previous arrows.
namespace GalleryTemplates {

// The design rule the page reader rebuilds the gallery from: number, left,
// position word, left, top, z-index, width, height, lock, rows, columns,
// group, padding, shadow, backdrop, template name, layer index, number,
// section and cell, and the look declarations.
inline const CodeTemplate designRule{
    u"\n"
    u".galleryGrid%d{position:%v;left:%dpx;top:%dpx;z-index:%d;width:%dpx;height:%dpx;fixed:%d;"
    u"numOfRows:%d;numOfColumns:%d;groupNumber:%d;padding:%d;shadowFlag:%d;backdrop:%d;"
    u"templateName:%v;manualLayerIndex:%d;galleryNumber:%d;sectionNumber:%d;sectionRowSpot:%d;"
    u"sectionColumnSpot:%d;%@}\n\n"};

// The published block. Page name, stacking number.
inline const CodeTemplate galleryClass{
    u"%@_galleryGrid%d"};

// The gallery class in all 19 places.
inline const CodeTemplate header{
    u".%@{\nlist-style:none;\ncursor: pointer;\n}\nul.%@.row{\npadding:inherit;\n}\n"
    u".%@ .modal-header{\nborder:0px;\n}\n.%@ .modal-content {\n    border-radius:0;\n}\n"
    u".%@ .modal-dialog img {\n   text-align:center;\n   margin:0 auto;\n   max-height:700px;\n}\n"
    u".%@ .next {\nfloat:right;\ntext-align:right;\nz-index:999;\nposition:absolute !important;\n"
    u"top:45%%;\nright:5%%;\ncolor:#fff;\nopacity:0.20;\npadding:0px;\n}\n.%@ .previous {\n"
    u"z-index:999;\nposition:absolute !important;\ntop:45%%;\nleft:5%%;\ncolor:#fff;\nopacity:0.20;\n"
    u"padding:0px;\n}\n.%@ .glyphicon-remove-circle{\ncolor:#FFFFFF;\nborder-color:#FFFFFF;\n"
    u"background-color:#000000;\nopacity: 0.5;\nborder-radius: 20px;\npadding:0px;\n}\n"
    u"@media screen and (min-width:768px){\n   .%@ .modal-dialog {\n width:700px;\n    }\n}\n"
    u"@media screen and (min-width: 1024px){\n    .%@ .modal-dialog {\n    width:1000px;\n    }\n}\n"
    u"body {\n    padding-right: 0px !important\n}\n.%@ .modal-open {\n    overflow-y: auto;\n}\n"
    u".%@ .modal-body{\npadding:0px;\n}\n.%@ .modal-dialog{\nbackground-color:transparent;\n}\n"
    u".%@ .modal-body{\nbackground-color:transparent;\n}\n.%@ .modal-content{\n"
    u"background-color:transparent;\nbox-shadow: none;\nborder:0px;\n}\n.%@ .modal-dialog img{\n"
    u"box-shadow: 0 5px 15px rgba(0, 0, 0, .5);\n}\n.%@ .controls{\ntext-shadow: 0 1px 0 #000;\n"
    u"color:#fff;\ndisplay:block;\n}\n.%@ .close{\ntext-shadow: 0 1px 0 #000;\nopacity: .85;\n}\n"
    u".%@ .close:focus, .close:hover{\nopacity: 1.0;\n}"};

// Class, page name, stacking number, class three times.
inline const CodeTemplate modal{
    u"<div class=\"%@ modal fade\" id=\"%@_myModal%d\" tabindex=\"-1\" role=\"dialog\" "
    u"aria-labelledby=\"myModalLabel\" aria-hidden=\"true\">\n<div class=\"%@ modal-dialog\">\n"
    u"<div class=\"%@ modal-content\">\n<div class=\"%@ modal-body\">\n</div>\n</div>\n</div>\n"
    u"</div>\n"};

// Page name and stacking number in all 13 places.
inline const CodeTemplate script{
    u"<script>$(document).ready(function(){\n$('.%@_galleryGrid%d li img').on('click',function(){\n"
    u"var src = $(this).attr('src');\n"
    u"var img = '<img src=\"' + src + '\" class=\"img-responsive\"/>';\n"
    u"var index = $(this).parent('li').index();\nvar html = '';\n"
    u"html +='<button type=\"button\" class=\"close\" data-dismiss=\"modal\" style=\"color:#fff;"
    u"margin-bottom:-20px;margin-right:-15px;\"><span style=\"font-size:1.5em;\" class=\"glyphicon "
    u"glyphicon-remove-circle\" aria-hidden=\"true\"></span></button>';\nhtml += img;\n"
    u"html += '<div style=\"height:0px;clear:both;display:block;\">';\n"
    u"html += '<a class=\"controls %@_galleryGrid%d next\" href=\"'+ (index+2) + '\"><span "
    u"style=\"font-size:3em;\" class=\"glyphicon glyphicon-chevron-right\" "
    u"aria-hidden=\"true\"></span></a>';\n"
    u"html += '<a class=\"controls %@_galleryGrid%d previous\" href=\"' + (index) + '\"><span "
    u"style=\"font-size:3em;\" class=\"glyphicon glyphicon-chevron-left\" "
    u"aria-hidden=\"true\"></span></a>';\nhtml += '</div>';\n$('#%@_myModal%d').modal();\n"
    u"$('#%@_myModal%d').on('shown.bs.modal', function(){\n"
    u"$('#%@_myModal%d .modal-body').html(html);\n$('a.controls.%@_galleryGrid%d').trigger('click');\n"
    u"})\n$('#%@_myModal%d').on('hidden.bs.modal', function(){\n"
    u"$('#%@_myModal%d .modal-body').html('');\n});\n});\n})\n"
    u"$(document).on('click', 'a.controls.%@_galleryGrid%d', function(){\n"
    u"var index = $(this).attr('href');\n"
    u"var src = $('ul.row.%@_galleryGrid%d li:nth-child('+ index +') img').attr('src');\n"
    u"$('#%@_myModal%d .modal-body img').attr('src', src);\nvar newPrevIndex = parseInt(index) - 1;\n"
    u"var newNextIndex = parseInt(newPrevIndex) + 2;\nif($(this).hasClass('previous')){\n"
    u"$(this).attr('href', newPrevIndex);\n$('a.next').attr('href', newNextIndex);\n}else{\n"
    u"$(this).attr('href', newNextIndex);\n$('a.previous').attr('href', newPrevIndex);\n}\n"
    u"var total = $('ul.row.%@_galleryGrid%d li').length + 1;\nif(total === newNextIndex){\n"
    u"$('a.next').hide();\n}else{\n$('a.next').show()\n}\nif(newPrevIndex === 0){\n"
    u"$('a.previous').hide();\n}else{\n$('a.previous').show()\n}\nreturn false;\n});\n</script>"};

// Folder, name, type.
inline const CodeTemplate pictureSource{
    u"%@/%@o.%@"};

// Page name, stacking number, column width twice, source.
inline const CodeTemplate item{
    u"<li class=\"%@_galleryGrid%d col-sm-%d col-xs-%d\"><img class=\"img-responsive thumbnail\" "
    u"src=\"%@\"></br>"};

inline const CodeTemplate itemClosing{
    u"%@\n</li>"};

// Page name, stacking number.
inline const CodeTemplate listOpening{
    u"<ul class=\"%@_galleryGrid%d row\">\n"};

inline const CodeTemplate listClosing{
    u"%@\n</ul>"};

// An empty text, the list, the modal.
inline const CodeTemplate body{
    u"%@\n%@\n%@\n"};

} // namespace GalleryTemplates
